#include <cstdlib>

#include "rally/blocks.h"
#include "rally/racket_geometry.h"
#include "rally/rally.h"
#include "rally/rally_support.h"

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
bool inOverheadZone(const MatchState& s, const RacketBox& zone) {
    const double sx = s.shuttleX;
    return zone.left < sx && sx <= zone.right && single(zone.top) <= s.shuttleY && s.shuttleY < single(zone.bottom);
}

// Zones 4 and 6 leave out all four edges, each rounded to single.
bool strictlyInside(const MatchState& s, const RacketBox& zone) {
    return single(zone.left) < s.shuttleX && s.shuttleX < single(zone.right) && single(zone.top) < s.shuttleY &&
           s.shuttleY < single(zone.bottom);
}

bool inNetZone(const MatchState& s, Toolkit& tk) {
    return inNetStance(s, courtW(tk)) && strictlyInside(s, netStanceBox(s));
}

bool inUnderhandZone(const MatchState& s, float theta) {
    const double sx = s.shuttleX;
    const RacketBox zone = underhandBox(s);
    return -kAngleHalfTurn < theta && theta < -kAngleQuarter && zone.left < sx && sx < zone.right &&
           single(zone.top) < s.shuttleY && s.shuttleY < single(zone.bottom);
}

bool inBlockZone(const MatchState& s) { return strictlyInside(s, blockBox(s)); }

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
    if (s.swingArmed == kTrue) {
        if (0 < theta && theta < kAngleQuarter && inOverheadZone(s, backBox(s))) {
            s.hitNow = kTrue;
            return;
        }
        if (kAngleQuarter <= theta && theta < kAngleThreeQuarters && inOverheadZone(s, overheadBox(s))) {
            s.hitNow = kTrue;
            return;
        }
        if (kAngleThreeQuarters <= theta && theta < kAngleHalfTurn && inOverheadZone(s, frontBox(s))) {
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
