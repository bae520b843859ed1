#pragma once
#include <cstdint>

namespace plumetta {

// The Windows virtual-key code of a Qt key, or 0 for a key the game has no
// code for. Letters and digits keep their codes; Shift does not change them.
int16_t windowsKeyCode(int qtKey);

}  // namespace plumetta
