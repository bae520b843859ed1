// The game on its Qt window, started as the game's own main starts it, with a
// stopwatch on the refreshes of the court: prints the CLOCK_MONOTONIC time in
// nanoseconds at which each frame had been handed to the screen, one a line,
// and closes the window after the given number of frames.
//
//   plumetta_frame_pace FRAMES
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "toolkit/qt/qt_toolkit.h"
#include "window/form1.h"

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class TimedToolkit : public plumetta::QtToolkit {
public:
    explicit TimedToolkit(size_t frames) : frames_(frames) { stamps.reserve(frames); }
    std::vector<long long> stamps;

    void refresh(plumetta::SurfaceId s) override {
        QtToolkit::refresh(s);
        if (s != plumetta::SurfaceId::picMain) return;
        stamps.push_back(monotonicNs());
        if (stamps.size() == frames_) window().close();
    }

private:
    size_t frames_;
};

}  // namespace

int main(int argc, char** argv) {
    const long long entered = monotonicNs();
    const long frames = argc > 1 ? std::atol(argv[1]) : 0;
    if (frames < 2) {
        std::fprintf(stderr, "usage: plumetta_frame_pace FRAMES (2 or more)\n");
        return 2;
    }
    QApplication app(argc, argv);
    TimedToolkit toolkit(static_cast<size_t>(frames));
    plumetta::Form1 form(toolkit);
    toolkit.attach(form);
    toolkit.start();
    const int status = app.exec();
    std::printf("main %lld\n", entered);
    for (long long t : toolkit.stamps) std::printf("frame %lld\n", t);
    return status;
}
