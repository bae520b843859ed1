#pragma once
// Key handling: Windows virtual-key codes in, match-state flags out.
#include <cstdint>

#include "window/match_state.h"

namespace plumetta {

namespace key {
inline constexpr int16_t kLeft = 37;
inline constexpr int16_t kUp = 38;
inline constexpr int16_t kRight = 39;
inline constexpr int16_t kDown = 40;
inline constexpr int16_t kZ = 90;
inline constexpr int16_t kX = 88;
inline constexpr int16_t kC = 67;
}  // namespace key

void keyPressed(MatchState& s, int16_t code, int16_t shift);
void keyReleased(MatchState& s, int16_t code, int16_t shift);

}  // namespace plumetta
