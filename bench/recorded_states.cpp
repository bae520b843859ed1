#include "bench/recorded_states.h"

#include <random>

#include "toolkit/headless/headless_toolkit.h"
#include "window/form1.h"
#include "window/keys.h"

namespace plumetta::bench {

namespace {

// Passes the window's events on to the game, noting the state just before
// each rally tick and each frame pass.
class Recorder : public HeadlessToolkit, public WindowEvents {
public:
    Recorder() { attach(*this); }
    Form1 form{*this};
    RecordedMatch match;

    void load() override { form.load(); }
    void keyDown(int16_t code, int16_t shift) override { form.keyDown(code, shift); }
    void keyUp(int16_t code, int16_t shift) override { form.keyUp(code, shift); }
    void menuClick(MenuItemId m) override { form.menuClick(m); }
    void timerTick(TimerId t) override {
        if (t == TimerId::Timer2) match.beforeTick.push_back(form.state());
        form.timerTick(t);
    }
    // A pass begins at entry and after every yield that returns to the loop.
    int16_t yieldEvents() override {
        const int16_t open = HeadlessToolkit::yieldEvents();
        if (open != 0 && form.frameLoopRunning()) match.beforePass.push_back(form.state());
        return open;
    }
};

}  // namespace

const RecordedMatch& recordedMatch() {
    static const RecordedMatch recorded = [] {
        Recorder r;
        std::mt19937 rng(7);
        const int16_t keys[] = {key::kLeft, key::kUp, key::kRight, key::kDown, key::kZ, key::kX, key::kC};
        for (long yield = 2; yield < 3000; yield += 1 + static_cast<long>(rng() % 12)) {
            const int16_t code = keys[rng() % 7];
            r.keyDownAt(yield, code);
            r.keyUpAt(yield + 1 + static_cast<long>(rng() % 20), code);
        }
        r.setYieldLimit(6000);
        r.run();
        return r.match;
    }();
    return recorded;
}

}  // namespace plumetta::bench
