/*
 * Routes window events to the functions that act on them, passing the one match state and, where
 * needed, the toolkit. Timer2 steps the rally; Timer1 enters the frame loop.
 */
#include "window/form1.h"

#include "court/frame_loop.h"
#include "rally/rally.h"
#include "window/commands.h"
#include "window/keys.h"

namespace plumetta {

void Form1::load() { initMatch(state_, tk_); }

void Form1::keyDown(int16_t code, int16_t shift) { keyPressed(state_, code, shift); }

void Form1::keyUp(int16_t code, int16_t shift) { keyReleased(state_, code, shift); }

void Form1::timerTick(TimerId t) {
    if (t == TimerId::Timer2) {
        stepRally(state_, tk_);
        return;
    }
    // Timer2 has already returned above, so rally steps are not blocked while the frame loop runs.
    if (frameLoopRunning_) return;
    // The destructor clears the flag even if the loop throws; a flag left set would drop every
    // later Timer1 tick.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(frameLoopRunning_);
    runFrameLoop(state_, tk_);
}

void Form1::menuClick(MenuItemId m) {
    switch (m) {
        case MenuItemId::play0: startMatch(state_, tk_); break;
        case MenuItemId::play1: togglePause(state_, tk_); break;
        case MenuItemId::menu0: chooseKnockHit(state_); break;
        case MenuItemId::menu1: chooseKnockHitMove(state_); break;
        case MenuItemId::menu2: chooseKnockTrack(state_); break;
        case MenuItemId::menu3: chooseKnockTrackMove(state_); break;
    }
}

}  // namespace plumetta
