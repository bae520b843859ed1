/*
 * Runs windowsKeyCode over one table of Qt keys and X keycodes and compares the returned code with
 * the expected one. Latin letters come first, where the Qt key decides; then letters of other
 * scripts, where the keycode decides; and last the keys that are not letters.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "toolkit/qt/key_codes.h"

namespace plumetta {
namespace {

TEST(KeyCodes, ALetterCountsByItsLatinLetterElseByItsPlaceOnAUsKeyboard) {
    // X keycodes on a US keyboard: Q 24 .. P 33, A 38 .. L 46, Z 52 .. M 58.
    const struct {
        const char* what;
        int qtKey;
        // X keycode of the pressed key, 0 when it is not known. A Cyrillic letter then yields 0,
        // as it has only its place to go by, while Left still yields 37.
        uint32_t keycode;
        // 0 means the key has no code, as for keycode 34, one past the P at 33.
        int16_t code;
    } cases[] = {
        {"us Z", Qt::Key_Z, 52, 90},
        {"us X", Qt::Key_X, 53, 88},
        {"us C", Qt::Key_C, 54, 67},
        {"azerty: the key printed Z is Z, where W is on us", Qt::Key_Z, 25, 90},
        {"azerty: W where Z is on us", Qt::Key_W, 52, 87},
        {"azerty: A where Q is on us", Qt::Key_A, 24, 65},
        {"qwertz: Y where Z is on us", Qt::Key_Y, 52, 89},
        {"ru ya where Z is", 0x042F, 52, 90},
        {"ru che where X is", 0x0427, 53, 88},
        {"ru es where C is", 0x0421, 54, 67},
        {"ru short i, first of the top row", 0x0419, 24, 81},
        {"ru ze, last of the top row", 0x0417, 33, 80},
        {"ru ef, first of the home row", 0x0424, 38, 65},
        {"ru de, last of the home row", 0x0414, 46, 76},
        {"ru soft sign, last of the bottom row", 0x042C, 58, 77},
        {"greek zeta where Z is", 0x0396, 52, 90},
        {"ru kha, beside the top row", 0x0425, 34, 0},
        {"ru zhe, beside the home row", 0x0416, 47, 0},
        {"ru yo, left of the digits", 0x0401, 49, 0},
        {"ru be, beside the bottom row", 0x0411, 59, 0},
        {"a Cyrillic letter with no keycode known", 0x042F, 0, 0},
        {"azerty: comma where M is on us, not a letter", Qt::Key_Comma, 58, 0},
        {"dvorak: apostrophe where Q is on us, not a letter", Qt::Key_Apostrophe, 24, 0},
        {"azerty: e acute on the digit row", Qt::Key_Eacute, 11, 0},
        {"Left", Qt::Key_Left, 113, 37},
        {"Up", Qt::Key_Up, 111, 38},
        {"Right", Qt::Key_Right, 114, 39},
        {"Down", Qt::Key_Down, 116, 40},
        {"Left with no keycode known", Qt::Key_Left, 0, 37},
        {"digit 5", Qt::Key_5, 14, 53},
        {"F1, a key the game has no code for", Qt::Key_F1, 67, 0},
    };
    // A mismatch does not end the loop, so one run reports each failing row by its label.
    for (const auto& c : cases) EXPECT_EQ(windowsKeyCode(c.qtKey, c.keycode), c.code) << c.what;
}

}  // namespace
}  // namespace plumetta
