#pragma once
// The player's racket: one of six poses, drawn each pass and erased again.
#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

enum class RacketPose { NetStance, Block, Underhand, Back, Overhead, Front, None };

// Chooses the pose from the state alone; drawing and erasing both ask.
RacketPose racketPose(const MatchState& s, Toolkit& tk);
// The racket angle as a single: the swing count times the step angle.
float racketAngle(const MatchState& s);

// Its bounds, each worked out in double and rounded to single: step 18
// (3.1399999) still lies below the half turn (3.1400001).
inline const float kAngleQuarter = static_cast<float>(3.14 / 4);
inline const float kAngleThreeQuarters = static_cast<float>(3.14 * 3 / 4);
inline const float kAngleHalfTurn = static_cast<float>(3.14);

void drawRacket(MatchState& s, Toolkit& tk);
void eraseRacket(const MatchState& s, Toolkit& tk);

}  // namespace plumetta
