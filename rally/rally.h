#pragma once
// The rally tick: one call advances the rally by one tick.
#include <string>

#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

void stepRally(MatchState& s, Toolkit& tk);
// Plays one sound cue by its bare file name.
void playCue(Toolkit& tk, const std::string& name, unsigned flags);

}  // namespace plumetta
