#pragma once
#include <cstdint>

namespace plumetta {

// The Windows virtual-key code of a key, or 0 for a key the game has no code
// for. The letters A to Z and the digits keep their codes; Shift does not
// change them; other Latin letters have none. A key that types a character
// of another script (Cyrillic, Greek, Devanagari, ..., its marks and signs
// included) takes the letter of its place on a US keyboard, found by its X
// keycode (nativeScanCode; 0 when the platform gives none).
int16_t windowsKeyCode(int qtKey, uint32_t nativeScanCode = 0);

}  // namespace plumetta
