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
QChar::Script scriptOf(int qtKey) {
    if (qtKey <= 0 || qtKey > 0x10FFFF) return QChar::Script_Unknown;
    return QChar::script(static_cast<char32_t>(qtKey));
}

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
    // A layout of Latin letters has its own A to Z: any other Latin letter
    // (an accented one, say) is no letter key, or a layout such as BEPO would
    // have two Z keys. Digits and punctuation belong to no script and have no
    // letter code either. The letters, marks and signs of another script
    // (Cyrillic, Greek, Devanagari, ...) count by their place.
    switch (scriptOf(qtKey)) {
        case QChar::Script_Latin:
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Unknown: return 0;
        default: return usLetterAt(nativeScanCode);
    }
}

}  // namespace plumetta
