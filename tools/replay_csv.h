#pragma once
// CSV rows of the replay tool: one after each rally tick.
#include <cstdio>

#include "toolkit/headless/headless_toolkit.h"
#include "window/match_state.h"

namespace plumetta {

void writeReplayHeader(std::FILE* out);
void writeReplayRow(std::FILE* out, const HeadlessToolkit& tk, const MatchState& s, size_t firstCue);

}  // namespace plumetta
