// One frame pass through the Qt window on the offscreen platform: the pass
// with its refresh of the court, and the refresh of the window that follows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/recorded_states.h"
#include "court/frame_loop.h"
#include "toolkit/qt/qt_toolkit.h"
#include "window/form1.h"

namespace plumetta {
namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "plumetta_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QApplication(argc, argv);
    return *app;
}

void BM_DrawPassQt(benchmark::State& state) {
    application();
    const auto& states = bench::recordedMatch().beforePass;
    QtToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    // The game's own timers would start a frame loop of their own.
    tk.timer(TimerId::Timer1).stop();
    tk.timer(TimerId::Timer2).stop();
    tk.start();
    QCoreApplication::processEvents();
    tk.bitBlt(SurfaceId::picMain, 0, 0, 933, 595, SurfaceId::picBack, 0, 0, RasterOp::SrcCopy);
    MatchState s;
    int16_t swingCellStep = 0;
    size_t i = 0;
    for (auto _ : state) {
        s = states[i];
        if (++i == states.size()) i = 0;
        drawPass(s, tk, swingCellStep);
        tk.refreshWindow();
    }
    tk.window().close();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_DrawPassQt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumetta
