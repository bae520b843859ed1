#pragma once
#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

// The game's main loop, entered by a tick of Timer1: it draws, shows, erases,
// sleeps 60 ms and yields, pass after pass, until a score is 11 or no window
// is open any more.
void runFrameLoop(MatchState& s, Toolkit& tk);

// One pass without its tail (the window refresh, the sleep, the score test
// and the yield); the loop runs it and so do the benchmarks.
void drawPass(MatchState& s, Toolkit& tk, int16_t& swingCellStep);

}  // namespace plumetta
