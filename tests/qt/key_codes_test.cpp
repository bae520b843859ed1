/*
 * Runs one table of keys through windowsKeyCode by two routes: with the Qt key a key event would
 * carry, and with the Qt key that qtKeyOfKeysym derives from the keysym. Both routes get the same
 * X keycode and must end in the same code. The rows fix which input decides: a plain Latin letter
 * counts by the letter, wherever the layout puts it, while a Cyrillic, Greek, Devanagari or
 * Bengali letter counts by its place on the keyboard. Accented Latin letters and punctuation give
 * 0, even where a US keyboard has a letter.
 */
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <Qt>

#include "toolkit/qt/key_codes.h"
#include "toolkit/qt/x11_keyboard.h"

namespace plumetta {
namespace {

// Each case is a key of a real layout: the keysym X gives it, the Qt key that
// Qt's key event then carries, and its X keycode. A key counts the same in a
// key event and when it is read from the key map as held (qtKeyOfKeysym),
// except for the named keys that the key map leaves out (keysym 0 here).
TEST(KeyCodes, LettersCountByTheirLayoutsOwnScript) {
    // X keycodes on a US keyboard: Q 24 .. P 33, A 38 .. L 46, Z 52 .. M 58.
    const struct {
        // Printed when a check fails; the second check appends ", held", which tells the two
        // routes apart.
        const char* what;
        // A keysym of the form 0x1000000 plus a code point is X's Unicode form: 0x1000946 is
        // U+0946, the value in the next column.
        uint32_t keysym;
        // Qt names a letter key by its upper case, so z and Z share Key_Z, and Cyrillic ya
        // (U+044F) is listed as 0x042F.
        int qtKey;
        // The place of the key, whatever is printed on it. Cyrillic ya gives 90 at 52 but 0 at
        // keycode 0, and kha at 34 gives 0 because the top letter row ends at 33. Left gives 37
        // even with keycode 0.
        uint32_t keycode;
        // For letters this is the ASCII upper case: Cyrillic short i at keycode 24, the place of
        // Q, gives 81. 0 means the game has no code for the key.
        int16_t code;
    } cases[] = {
        {"us Z", XKB_KEY_z, Qt::Key_Z, 52, 90},
        {"us X", XKB_KEY_x, Qt::Key_X, 53, 88},
        {"us C", XKB_KEY_c, Qt::Key_C, 54, 67},
        {"us Shift+Z", XKB_KEY_Z, Qt::Key_Z, 52, 90},
        {"azerty: the key printed Z is Z, where W is on us", XKB_KEY_z, Qt::Key_Z, 25, 90},
        {"azerty: W where Z is on us", XKB_KEY_w, Qt::Key_W, 52, 87},
        {"azerty: A where Q is on us", XKB_KEY_a, Qt::Key_A, 24, 65},
        {"azerty: comma where M is on us", XKB_KEY_comma, Qt::Key_Comma, 58, 0},
        {"azerty: e acute on the digit row", XKB_KEY_eacute, Qt::Key_Eacute, 11, 0},
        {"qwertz: Y where Z is on us", XKB_KEY_y, Qt::Key_Y, 52, 89},
        {"qwertz: Z where Y is on us", XKB_KEY_z, Qt::Key_Z, 29, 90},
        {"dvorak: apostrophe where Q is on us", XKB_KEY_apostrophe, Qt::Key_Apostrophe, 24, 0},
        {"dvorak: semicolon where Z is on us", XKB_KEY_semicolon, Qt::Key_Semicolon, 52, 0},
        {"dvorak: Q where X is on us", XKB_KEY_q, Qt::Key_Q, 53, 81},
        {"dvorak: X where B is on us", XKB_KEY_x, Qt::Key_X, 56, 88},
        {"bepo: a grave where Z is on us, no second Z", XKB_KEY_agrave, Qt::Key_Agrave, 52, 0},
        {"bepo: its own Z", XKB_KEY_z, Qt::Key_Z, 34, 90},
        {"bepo: its own X, where C is on us", XKB_KEY_x, Qt::Key_X, 54, 88},
        {"bepo: e acute where W is on us", XKB_KEY_eacute, Qt::Key_Eacute, 25, 0},
        {"neo: u umlaut where Z is on us, no second Z", XKB_KEY_udiaeresis, Qt::Key_Udiaeresis, 52, 0},
        {"neo: o umlaut where X is on us", XKB_KEY_odiaeresis, Qt::Key_Odiaeresis, 53, 0},
        {"neo: its own Z, where B is on us", XKB_KEY_z, Qt::Key_Z, 56, 90},
        {"neo: its own X, where Q is on us", XKB_KEY_x, Qt::Key_X, 24, 88},
        {"turkish f: o umlaut where X is on us, no second X", XKB_KEY_odiaeresis, Qt::Key_Odiaeresis, 53, 0},
        {"turkish f: its own X", XKB_KEY_x, Qt::Key_X, 51, 88},
        {"turkish f: its own Z", XKB_KEY_z, Qt::Key_Z, 57, 90},
        {"turkish f: g breve, beyond Latin-1", XKB_KEY_gbreve, 0x011E, 26, 0},
        {"turkish f: dotless i, whose upper case is I", XKB_KEY_idotless, Qt::Key_I, 27, 73},
        {"hindi: vowel sign e where Z is", 0x1000946, 0x0946, 52, 90},
        {"hindi: sign anusvara where X is", 0x1000902, 0x0902, 53, 88},
        {"hindi: ma where C is", 0x100092E, 0x092E, 54, 67},
        {"hindi: digit five", 0x100096B, Qt::Key_5, 14, 53},
        {"bangla: sign candrabindu where Z is", 0x1000981, 0x0981, 52, 90},
        {"bangla: vowel sign o where X is", 0x10009CB, 0x09CB, 53, 88},
        {"bangla: vowel sign e where C is", 0x10009C7, 0x09C7, 54, 67},
        {"ru ya where Z is", XKB_KEY_Cyrillic_ya, 0x042F, 52, 90},
        {"ru che where X is", XKB_KEY_Cyrillic_che, 0x0427, 53, 88},
        {"ru es where C is", XKB_KEY_Cyrillic_es, 0x0421, 54, 67},
        {"ru short i, first of the top row", XKB_KEY_Cyrillic_shorti, 0x0419, 24, 81},
        {"ru ze, last of the top row", XKB_KEY_Cyrillic_ze, 0x0417, 33, 80},
        {"ru ef, first of the home row", XKB_KEY_Cyrillic_ef, 0x0424, 38, 65},
        {"ru de, last of the home row", XKB_KEY_Cyrillic_de, 0x0414, 46, 76},
        {"ru soft sign, last of the bottom row", XKB_KEY_Cyrillic_softsign, 0x042C, 58, 77},
        {"ru kha, beside the top row", XKB_KEY_Cyrillic_ha, 0x0425, 34, 0},
        {"ru zhe, beside the home row", XKB_KEY_Cyrillic_zhe, 0x0416, 47, 0},
        {"ru yo, left of the digits", XKB_KEY_Cyrillic_io, 0x0401, 49, 0},
        {"ru be, beside the bottom row", XKB_KEY_Cyrillic_be, 0x0411, 59, 0},
        {"a Cyrillic letter with no keycode known", XKB_KEY_Cyrillic_ya, 0x042F, 0, 0},
        {"greek zeta where Z is", XKB_KEY_Greek_zeta, 0x0396, 52, 90},
        {"greek chi where X is", XKB_KEY_Greek_chi, 0x03A7, 53, 88},
        {"greek psi where C is", XKB_KEY_Greek_psi, 0x03A8, 54, 67},
        {"greek final sigma, upper-cased to sigma, where W is", XKB_KEY_Greek_finalsmallsigma, 0x03A3, 25, 87},
        {"greek semicolon where Q is", XKB_KEY_semicolon, Qt::Key_Semicolon, 24, 0},
        {"Left", XKB_KEY_Left, Qt::Key_Left, 113, 37},
        {"Up", XKB_KEY_Up, Qt::Key_Up, 111, 38},
        {"Right", XKB_KEY_Right, Qt::Key_Right, 114, 39},
        {"Down", XKB_KEY_Down, Qt::Key_Down, 116, 40},
        {"keypad Left, Num Lock off", XKB_KEY_KP_Left, Qt::Key_Left, 83, 37},
        {"Left with no keycode known", XKB_KEY_Left, Qt::Key_Left, 0, 37},
        {"digit 5", XKB_KEY_5, Qt::Key_5, 14, 53},
        {"F1, a key the game has no code for", XKB_KEY_F1, Qt::Key_F1, 67, 0},
        {"Escape", 0, Qt::Key_Escape, 9, 27},
        {"Shift", 0, Qt::Key_Shift, 50, 16},
    };
    // The checks are EXPECT, not ASSERT, so a failing row does not hide the rows after it.
    for (const auto& c : cases) {
        // The azerty Z shows the letter winning over the place: Key_Z at keycode 25, where a US
        // keyboard has W, must give 90 and not 87.
        EXPECT_EQ(windowsKeyCode(c.qtKey, c.keycode), c.code) << c.what;
        if (c.keysym != 0) EXPECT_EQ(windowsKeyCode(qtKeyOfKeysym(c.keysym), c.keycode), c.code) << c.what << ", held";
    }
}

}  // namespace
}  // namespace plumetta
