#include "rally/blocks.h"
#include "rally/rally.h"
#include "rally/rally_support.h"

namespace plumetta {

using rally::courtW;
using rally::kPlayCueFlags;
using rally::single;

namespace {

double d(float v) { return v; }

}  // namespace

void walkPlayer(MatchState& s, Toolkit& tk) {
    // Close to the net every step to the left starts from standstill.
    if (single(courtW(tk) / 2) > single(d(s.playerX) - 60)) s.leftSpeed = 0;

    if (s.leftHeld == kTrue && s.playerX > single(courtW(tk) / 2 + 30) && s.leftSpeed > -4) {
        s.leftSpeed = single(d(s.leftSpeed) - 0.2);
        s.playerX = single(d(s.playerX) + 8 * d(s.leftSpeed));
    } else {
        // Coasting; the speed is not held at 0, it only counts while negative.
        s.leftSpeed = single(d(s.leftSpeed) + 0.2);
        if (s.leftSpeed < 0 && single(d(s.playerX) - courtW(tk) / 2) > 50)
            s.playerX = single(d(s.playerX) + 4 * d(s.leftSpeed));
    }

    // No bound on the right: the figure may walk off the court.
    if (s.rightHeld == kTrue && s.rightSpeed < 4) {
        s.rightSpeed = single(d(s.rightSpeed) + 0.2);
        s.playerX = single(d(s.playerX) + 8 * d(s.rightSpeed));
    } else {
        s.rightSpeed = single(d(s.rightSpeed) - 0.2);
        if (s.rightSpeed > 0) s.playerX = single(d(s.playerX) + 4 * d(s.rightSpeed));
    }
}

void moveComputer(MatchState& s, Toolkit& tk) {
    // Distance and angle are those of the tick's start; the return leaves
    // from where this tick's flight put the shuttle.
    if (s.cpuDistance < 50) {
        playCue(tk, "shot.wav", kPlayCueFlags);
        s.cpuSwinging = kTrue;
        s.playerHitLast = kFalse;
        s.launchX = s.shuttleX;
        s.launchY = s.shuttleY;
        s.launchAngle = s.cpuAngle;
        // The nearer the left edge, the harder the return; beyond 120 it
        // drops back to 100.
        s.launchSpeed = single((1 / d(s.cpuX)) * 15000);
        if (s.launchSpeed > 120) s.launchSpeed = 100;
        s.netShot = kFalse;
        s.underShot = kFalse;
        s.blockTilt = 0;
        s.flightTime = 0;
        return;
    }
    s.cpuSwinging = kFalse;
    if (s.cpuX > s.shuttleX) {
        if (s.cpuX > 10) s.cpuX = single(d(s.cpuX) - 8);
    } else if (single(courtW(tk) / 2 - d(s.cpuX)) > 50) {
        s.cpuX = single(d(s.cpuX) + 5);
    }
}

}  // namespace plumetta
