#include <cmath>

#include "rally/blocks.h"
#include "rally/rally.h"
#include "rally/rally_support.h"

namespace plumetta {

using rally::courtH;
using rally::courtW;
using rally::kPlayCueFlags;
using rally::single;

void moveShuttle(MatchState& s, Toolkit& tk) {
    // A shuttle exactly on the floor line still flies.
    if (!(s.shuttleY <= single(courtH(tk) - 50))) return;

    const double halfTurn = 3.14;
    const double quarterTurn = 3.14 / 2;
    const double launchAngle = s.launchAngle;
    const double blockTilt = s.blockTilt;
    // Drag works against the direction of travel: the computer's shots go
    // towards larger x, all the player's towards smaller x.
    const bool towardsPlayer = s.playerHitLast == kFalse;
    double phi;
    if (towardsPlayer)
        phi = launchAngle;
    else if (s.netShot == kTrue)
        phi = s.lowHit == kTrue ? (halfTurn - launchAngle) - blockTilt : (halfTurn + launchAngle) - blockTilt;
    else if (s.underShot == kTrue)
        phi = s.hitStepAngle.times(s.hitSwingStep) - quarterTurn;
    else
        phi = s.hitStepAngle.times(s.hitSwingStep) + quarterTurn;

    const double v = s.launchSpeed;
    const double t = s.flightTime;
    s.shuttleY = single(static_cast<double>(s.launchY) - v * std::sin(phi) * t + 4.9 * (t * t));

    const double vx = v * std::cos(phi);
    const double drag = towardsPlayer ? -3 : 3;
    auto travel = [vx, drag](double tau) { return vx * tau + drag * (tau * tau); };
    const double now = travel(t);
    const double aUnitAgo = travel(t - 1);
    // Once the drag has turned the shuttle back, x stays where it is.
    if (towardsPlayer ? now > aUnitAgo : now < aUnitAgo) s.shuttleX = single(static_cast<double>(s.launchX) + now);

    if (single(std::fabs(courtW(tk) / 2 - static_cast<double>(s.shuttleX))) < 20 &&
        s.shuttleY > single(courtH(tk) - 100)) {
        // Caught by the net: dropped below the floor line where it is, so it
        // lands in this same tick.
        s.shuttleY = single(courtH(tk) - 40);
        playCue(tk, "net.wav", kPlayCueFlags);
    }
}

}  // namespace plumetta
