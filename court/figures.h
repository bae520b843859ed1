#pragma once
// The two figures, drawn from the sprite sheet through their masks.
#include <cstdint>

#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

void advanceFigureCells(MatchState& s, int16_t& swingCellStep);
void drawFigures(const MatchState& s, Toolkit& tk);
void eraseFiguresAndShuttle(const MatchState& s, Toolkit& tk);

}  // namespace plumetta
