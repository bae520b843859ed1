#include "toolkit/qt/key_codes.h"

#include <QChar>
#include <Qt>
#include <array>
#include <string_view>

namespace plumetta {

namespace {

// The three letter rows of a US keyboard with the X keycode of their first
// key; X keycodes are the kernel's key codes plus 8, the same on every layout.
struct LetterRow {
    uint32_t firstKeycode;
    std::string_view letters;
};
constexpr std::array<LetterRow, 3> kUsLetterRows = {{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

int16_t usLetterAt(uint32_t keycode) {
    for (const LetterRow& row : kUsLetterRows) {
        if (keycode >= row.firstKeycode && keycode - row.firstKeycode < row.letters.size())
            return static_cast<int16_t>(row.letters[keycode - row.firstKeycode]);
    }
    return 0;
}

// Qt gives a key that types a character the code of that character,
// upper-cased; the named keys (arrows, Shift, F1, ...) lie above Unicode.
bool isLetter(int qtKey) { return qtKey > 0 && qtKey <= 0x10FFFF && QChar::isLetter(static_cast<char32_t>(qtKey)); }

}  // namespace

int16_t windowsKeyCode(int qtKey, uint32_t nativeScanCode) {
    switch (qtKey) {
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Space: return 32;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        default: break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<int16_t>(qtKey);  // Qt uses the same codes here
    // Only a letter falls back on its place: a key that types punctuation
    // keeps having no code, wherever it sits.
    if (isLetter(qtKey)) return usLetterAt(nativeScanCode);
    return 0;
}

}  // namespace plumetta
