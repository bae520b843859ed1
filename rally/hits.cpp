#include <cstdlib>

#include "court/racket.h"
#include "rally/blocks.h"
#include "rally/court_geometry.h"
#include "rally/rally.h"

namespace plumetta {

using rally::courtH;
using rally::courtW;
using rally::kPlayCueFlags;
using rally::single;

namespace {

// The launch speed of a player's shot: the walk to the left adds to it, the
// walk to the right takes from it.
float playerShotSpeed(const MatchState& s, double base) {
    return single(base + 10 * static_cast<double>(s.leftBonus) - 10 * static_cast<double>(s.rightPenalty));
}

// The overhead zones take their right and top edges and leave out the left
// and bottom ones; x is tested in double around the double head.
bool inOverheadZone(const MatchState& s, double left, double right) {
    const double sx = s.shuttleX;
    const double hy = s.racketHeadY;
    return left < sx && sx <= right && single(hy - 50) <= s.shuttleY && s.shuttleY < s.racketHeadY;
}

bool inNetZone(const MatchState& s, Toolkit& tk) {
    const double px = s.playerX, py = s.playerY;
    const bool netStance = single(courtW(tk) / 2) > single(px - 100);
    return netStance && single(px - 30) < s.shuttleX && s.shuttleX < s.playerX && single(py - 50) < s.shuttleY &&
           s.shuttleY < single(py + 20);
}

bool inUnderhandZone(const MatchState& s, float theta) {
    const double sx = s.shuttleX;
    const double hx = s.racketHeadX;
    const double hy = s.racketHeadY;
    return -kAngleHalfTurn < theta && theta < -kAngleQuarter && hx - 50 < sx && sx < hx && s.racketHeadY < s.shuttleY &&
           s.shuttleY < single(hy + 50);
}

bool inBlockZone(const MatchState& s) {
    const double px = s.playerX, py = s.playerY;
    return single(px - 25) < s.shuttleX && s.shuttleX < s.playerX && single(py + s.racketLift) < s.shuttleY &&
           s.shuttleY < single((py + 25) + s.racketLift);
}

// What every stroke of the player does first: the sound, the racket angle
// the flight will take its direction from, and the swing animation.
void recordStroke(MatchState& s, Toolkit& tk) {
    playCue(tk, "shot.wav", kPlayCueFlags);
    s.hitStepAngle = SingleOrDouble::single(s.stepAngle);
    s.hitSwingStep = s.swingStep;
    s.playerSwinging = kTrue;
}

// A new flight towards the computer from where the shuttle was met, aimed by
// this tick's angle to the point above the net.
void launchTowardsComputer(MatchState& s) {
    s.playerHitLast = kTrue;
    s.launchX = s.shuttleX;
    s.launchY = s.shuttleY;
    s.launchAngle = s.netAngle;
    s.flightTime = 0;
}

// The underhand hit launches its own shot, without the hit block.
void hitUnderhand(MatchState& s, Toolkit& tk) {
    recordStroke(s, tk);
    s.launchSpeed = playerShotSpeed(s, 100);
    launchTowardsComputer(s);
    s.underShot = kTrue;
    s.underArmed = kFalse;
}

}  // namespace

void runZoneChain(MatchState& s, Toolkit& tk) {
    const float theta = racketAngle(s);
    const double hx = s.racketHeadX;
    if (s.swingArmed == kTrue) {
        if (0 < theta && theta < kAngleQuarter && inOverheadZone(s, hx, hx + 50)) {
            s.hitNow = kTrue;
            return;
        }
        if (kAngleQuarter <= theta && theta < kAngleThreeQuarters && inOverheadZone(s, hx - 25, hx + 25)) {
            s.hitNow = kTrue;
            return;
        }
        if (kAngleThreeQuarters <= theta && theta < kAngleHalfTurn && inOverheadZone(s, hx - 50, hx)) {
            s.hitNow = kTrue;
            return;
        }
        if (inNetZone(s, tk)) {
            s.netShot = kTrue;
            s.hitNow = kTrue;
            return;
        }
    }
    // An armed underhand swing shuts out the block, hit or miss.
    if (s.underArmed == kTrue) {
        if (inUnderhandZone(s, theta)) hitUnderhand(s, tk);
        return;
    }
    if ((s.upHeld | s.downHeld) == kTrue && s.playerHitLast == kFalse && inBlockZone(s)) {
        // A block only launches once; held on, it only tilts the shot anew.
        if (s.netShot == kFalse) s.hitNow = kTrue;
        s.netShot = kTrue;
        const int16_t reach = static_cast<int16_t>(std::abs(s.racketLift) + 10);
        s.blockTilt = single(1.0 / reach + 0.1);
    }
}

void disarmSwing(MatchState& s) {
    if (racketAngle(s) >= kAngleHalfTurn) s.swingArmed = kFalse;
}

void launchPlayerShot(MatchState& s, Toolkit& tk) {
    recordStroke(s, tk);
    s.launchSpeed = playerShotSpeed(s, 100);
    if (s.softShot == kTrue) s.launchSpeed = playerShotSpeed(s, 80);
    s.softShot = kFalse;
    launchTowardsComputer(s);
    // Below the top of the net a net shot or block leaves at 90, soft or not.
    if (s.shuttleY > single(courtH(tk) - 100)) {
        s.lowHit = kTrue;
        if (s.netShot == kTrue) s.launchSpeed = playerShotSpeed(s, 90);
    } else {
        s.lowHit = kFalse;
    }
    s.swingArmed = kFalse;
    s.hitNow = kFalse;
}

}  // namespace plumetta
