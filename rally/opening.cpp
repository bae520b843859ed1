#include <cmath>
#include <string>

#include "rally/blocks.h"
#include "rally/rally_support.h"

namespace plumetta {

using rally::courtH;
using rally::courtW;
using rally::single;

namespace {

void advanceFlightTime(MatchState& s) { s.flightTime = single(static_cast<double>(s.flightTime) + 0.2); }

// One step away from 0, whichever way the swing runs.
void advanceSwingCounter(MatchState& s) {
    if (s.swingStep < 0)
        s.swingStep = single(static_cast<double>(s.swingStep) - 1);
    else
        s.swingStep = single(static_cast<double>(s.swingStep) + 1);
}

void showScores(const MatchState& s, Toolkit& tk) {
    tk.setLabelCaption(LabelId::Label2, std::to_string(s.cpuScore));
    tk.setLabelCaption(LabelId::Label1, std::to_string(s.playerScore));
}

void computeAimingQuantities(MatchState& s, Toolkit& tk) {
    // Nudge the shuttle off the net line so the aim never divides by 0.
    if (s.shuttleX == single(courtW(tk) / 2)) s.shuttleX = single(static_cast<double>(s.shuttleX) + 1);
    {
        const double dy = static_cast<double>(s.shuttleY) - (courtH(tk) - 120);
        const double dx = static_cast<double>(s.shuttleX) - courtW(tk) / 2;
        s.netAngle = single(std::fabs(std::atan(dy / dx)));
    }
    // The same for the computer's angle: never level with its origin in x.
    if (s.cpuX == s.shuttleX) s.shuttleX = single(static_cast<double>(s.shuttleX) + 1);
    const double dy = static_cast<double>(s.shuttleY) - static_cast<double>(s.cpuY);
    const double dx = static_cast<double>(s.cpuX) - static_cast<double>(s.shuttleX);
    s.cpuAngle = single(std::fabs(std::fabs(std::atan(dy / dx)) - 0.8));
    s.cpuDistance = single(std::sqrt(dy * dy + dx * dx));
}

void computeWalkingBonusAndPenalty(MatchState& s) {
    s.leftBonus = s.leftSpeed < 0 ? single(std::fabs(static_cast<double>(s.leftSpeed))) : 0.0f;
    s.rightPenalty = s.rightSpeed > 0 ? s.rightSpeed : 0.0f;
}

// Up wins while both are held.
void moveHeldRacket(MatchState& s) {
    if (s.upHeld == kTrue) {
        if (s.racketLift > -30) s.racketLift = static_cast<int16_t>(s.racketLift - 5);
    } else if (s.downHeld == kTrue) {
        if (s.racketLift < 30) s.racketLift = static_cast<int16_t>(s.racketLift + 5);
    }
}

}  // namespace

void runOpeningBlocks(MatchState& s, Toolkit& tk) {
    advanceFlightTime(s);
    advanceSwingCounter(s);
    showScores(s, tk);
    computeAimingQuantities(s, tk);
    // Ten degrees with pi taken as 3.14.
    s.stepAngle = single(10 * 3.14 / 180);
    computeWalkingBonusAndPenalty(s);
    moveHeldRacket(s);
}

}  // namespace plumetta
