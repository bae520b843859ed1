#pragma once
// The main window's game side: it owns the match state and routes each
// window event to its handler.
#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

class Form1 : public WindowEvents {
public:
    explicit Form1(Toolkit& tk) : tk_(tk) {}

    MatchState& state() { return state_; }
    const MatchState& state() const { return state_; }
    Toolkit& toolkit() { return tk_; }
    bool frameLoopRunning() const { return frameLoopRunning_; }

    void load() override;
    void keyDown(int16_t code, int16_t shift) override;
    void keyUp(int16_t code, int16_t shift) override;
    void timerTick(TimerId t) override;
    void menuClick(MenuItemId m) override;

private:
    Toolkit& tk_;
    MatchState state_{};
    // One frame loop at a time: a tick of Timer1 that comes while the loop
    // runs (for instance after a menu command restarted the timer) is dropped.
    bool frameLoopRunning_ = false;
};

}  // namespace plumetta
