#pragma once
// The load handler and the menu commands. They only write the match state,
// switch the timers and set the caption of play1.
#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

void initMatch(MatchState& s, Toolkit& tk);
void startMatch(MatchState& s, Toolkit& tk);
void togglePause(MatchState& s, Toolkit& tk);
void chooseKnockHit(MatchState& s);
void chooseKnockHitMove(MatchState& s);
void chooseKnockTrack(MatchState& s);
void chooseKnockTrackMove(MatchState& s);

}  // namespace plumetta
