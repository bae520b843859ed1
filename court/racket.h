#pragma once
// The player's racket: one of six poses, drawn each pass and erased again.
#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

enum class RacketPose { NetStance, Block, Underhand, Back, Overhead, Front, None };

// Chooses the pose from the state alone; drawing and erasing both ask.
RacketPose racketPose(const MatchState& s, Toolkit& tk);

void drawRacket(MatchState& s, Toolkit& tk);
void eraseRacket(const MatchState& s, Toolkit& tk);

}  // namespace plumetta
