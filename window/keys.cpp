#include "window/keys.h"

namespace plumetta {

// The modifier state is never looked at: Shift+Z acts as Z.
void keyPressed(MatchState& s, int16_t code, int16_t) {
    switch (code) {
        case key::kLeft:
            // Only a fresh press starts the walk from standstill; the repeats
            // of a long press let the momentum grow.
            if (s.leftHeld == kFalse) s.leftSpeed = 0;
            s.leftHeld = kTrue;
            break;
        case key::kRight:
            if (s.rightHeld == kFalse) s.rightSpeed = 0;
            s.rightHeld = kTrue;
            break;
        case key::kUp: s.upHeld = kTrue; break;
        case key::kDown: s.downHeld = kTrue; break;
        // The racket swings at every press; it can only hit while the
        // shuttle is on its way to the player.
        case key::kZ:
            s.swingStep = 0;
            if (s.playerHitLast == kFalse) s.swingArmed = kTrue;
            break;
        case key::kX:
            s.swingStep = 0;
            if (s.playerHitLast == kFalse) {
                s.swingArmed = kTrue;
                s.softShot = kTrue;
            }
            break;
        case key::kC:
            s.swingStep = -10;
            if (s.playerHitLast == kFalse) s.underArmed = kTrue;
            break;
        default: break;
    }
}

void keyReleased(MatchState& s, int16_t code, int16_t) {
    switch (code) {
        case key::kLeft: s.leftHeld = kFalse; break;
        case key::kRight: s.rightHeld = kFalse; break;
        case key::kUp:
            s.upHeld = kFalse;
            s.racketLift = 0;
            break;
        case key::kDown:
            s.downHeld = kFalse;
            s.racketLift = 0;
            break;
        case key::kZ:
        case key::kX: s.underArmed = kFalse; break;
        default: break;
    }
}

}  // namespace plumetta
