#pragma once
#include <cstdint>

namespace plumetta {

// The Windows virtual-key code of a key, or 0 for a key the game has no code
// for. Letters and digits keep their codes; Shift does not change them. A
// letter key whose layout gives no Latin letter (Cyrillic, Greek, ...) takes
// the letter of its place on a US keyboard, found by its X keycode
// (nativeScanCode; 0 when the platform gives none).
int16_t windowsKeyCode(int qtKey, uint32_t nativeScanCode = 0);

}  // namespace plumetta
