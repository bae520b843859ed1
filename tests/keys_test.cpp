/*
 * Tests how key presses and releases change the match state. Each table row prepares a state,
 * sends one key event and compares the key fields with a copy that had only the expected changes
 * applied, so an unwanted side effect fails as well as a missing one. A separate test follows one
 * key through a press, a repeat, a release and a new press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "window/keys.h"

namespace plumetta {
namespace {

// A state with every key-handled field away from what the keys write.
MatchState busy(Flag playerHitLast) {
    MatchState s;
    s.playerHitLast = playerHitLast;
    // The speeds are not zero, so a press that resets one of them shows up, and so does one that
    // resets the wrong one.
    s.leftSpeed = -2.4f;
    s.rightSpeed = 3.2f;
    // Neither 0 nor -10, the two values a swing key writes, so each write is visible.
    s.swingStep = 7;
    s.racketLift = -15;
    return s;
}

// Only the fields that the keys touch.
#define PLUMETTA_KEY_FIELDS(F)                                                                             \
    F(leftHeld) F(rightHeld) F(upHeld) F(downHeld) F(leftSpeed) F(rightSpeed) F(racketLift) F(swingStep) \
        F(swingArmed) F(softShot) F(underArmed)

// One row of the table: the event, the state it meets and the difference it makes.
struct KeyCase {
    const char* name;
    bool press;
    int16_t code;
    // With 0 the swing keys Z, X and C arm a shot; with -1 they only set the swing step.
    Flag playerHitLast;
    std::function<void(MatchState&)> before;  // how the state stands at the event
    std::function<void(MatchState&)> expect;  // what the event changes
};

// GoogleTest finds this by argument lookup and prints the row's name for the parameter.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, ChangesExactlyItsRow) {
    const KeyCase& c = GetParam();
    MatchState s = busy(c.playerHitLast);
    if (c.before) c.before(s);
    // Copied after the preparation, so a row's expectation lists only what the event itself
    // changes.
    MatchState want = s;
    // An empty function means the event must change nothing. Calling one would throw, hence the
    // test before the call.
    if (c.expect) c.expect(want);
    // The modifier state never counts.
    if (c.press)
        keyPressed(s, c.code, 1);
    else
        keyReleased(s, c.code, 1);
// Expands to one check per listed field, labelled with the field's name. A field missing from the
// list is not compared, so a newly handled one must be added there.
#define PLUMETTA_EXPECT_FIELD(name) EXPECT_EQ(s.name, want.name) << #name;
    PLUMETTA_KEY_FIELDS(PLUMETTA_EXPECT_FIELD)
#undef PLUMETTA_EXPECT_FIELD
    EXPECT_EQ(s.playerHitLast, c.playerHitLast);
}

const auto kNone = std::function<void(MatchState&)>{};

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTable,
    ::testing::Values(
        KeyCase{"LeftFreshPress", true, key::kLeft, 0, kNone,
                [](MatchState& s) {
                    // Goes from -2.4 to 0, while rightSpeed must stay at 3.2. The repeat row
                    // starts with leftHeld at -1 and expects the speed to be kept.
                    s.leftSpeed = 0;
                    s.leftHeld = -1;
                }},
        KeyCase{"LeftRepeat", true, key::kLeft, 0, [](MatchState& s) { s.leftHeld = -1; }, kNone},
        KeyCase{"RightFreshPress", true, key::kRight, 0, kNone,
                [](MatchState& s) {
                    s.rightSpeed = 0;
                    s.rightHeld = -1;
                }},
        KeyCase{"RightRepeat", true, key::kRight, 0, [](MatchState& s) { s.rightHeld = -1; }, kNone},
        KeyCase{"UpPress", true, key::kUp, 0, kNone, [](MatchState& s) { s.upHeld = -1; }},
        KeyCase{"DownPress", true, key::kDown, 0, kNone, [](MatchState& s) { s.downHeld = -1; }},
        KeyCase{"ZArms", true, key::kZ, 0, kNone,
                [](MatchState& s) {
                    // The step drops from 7 to 0 whether or not the shot is armed; only the arming
                    // depends on playerHitLast.
                    s.swingStep = 0;
                    s.swingArmed = -1;
                }},
        KeyCase{"ZOnlySwingsWhileTheShotFlies", true, key::kZ, -1, kNone, [](MatchState& s) { s.swingStep = 0; }},
        KeyCase{"XArmsSoft", true, key::kX, 0, kNone,
                [](MatchState& s) {
                    s.swingStep = 0;
                    s.swingArmed = -1;
                    // This flag is all that sets X apart from Z.
                    s.softShot = -1;
                }},
        KeyCase{"XOnlySwingsWhileTheShotFlies", true, key::kX, -1, kNone, [](MatchState& s) { s.swingStep = 0; }},
        KeyCase{"CArmsUnderhand", true, key::kC, 0, kNone,
                [](MatchState& s) {
                    // Underhand starts at -10 instead of 0 and sets its own arming flag, leaving
                    // swingArmed alone.
                    s.swingStep = -10;
                    s.underArmed = -1;
                }},
        KeyCase{"COnlySwingsWhileTheShotFlies", true, key::kC, -1, kNone, [](MatchState& s) { s.swingStep = -10; }},
        // No press clears an arming.
        KeyCase{"CKeepsAnOverheadArming", true, key::kC, -1,
                [](MatchState& s) { s.swingArmed = s.softShot = -1; }, [](MatchState& s) { s.swingStep = -10; }},
        KeyCase{"LeftRelease", false, key::kLeft, 0, [](MatchState& s) { s.leftHeld = s.rightHeld = -1; },
                [](MatchState& s) { s.leftHeld = 0; }},
        KeyCase{"RightRelease", false, key::kRight, 0, [](MatchState& s) { s.rightHeld = -1; },
                [](MatchState& s) { s.rightHeld = 0; }},
        KeyCase{"UpReleaseWhileDownHeld", false, key::kUp, 0, [](MatchState& s) { s.upHeld = s.downHeld = -1; },
                [](MatchState& s) {
                    s.upHeld = 0;
                    // The lift goes from -15 to 0 even though down is still held, and downHeld
                    // itself must stay -1.
                    s.racketLift = 0;
                }},
        KeyCase{"DownRelease", false, key::kDown, 0, [](MatchState& s) { s.downHeld = -1; },
                [](MatchState& s) {
                    s.downHeld = 0;
                    s.racketLift = 0;
                }},
        KeyCase{"ZReleaseClearsOnlyTheUnderhandArming", false, key::kZ, 0,
                [](MatchState& s) { s.swingArmed = s.softShot = s.underArmed = -1; },
                [](MatchState& s) { s.underArmed = 0; }},
        KeyCase{"XReleaseClearsOnlyTheUnderhandArming", false, key::kX, 0,
                [](MatchState& s) { s.swingArmed = s.softShot = s.underArmed = -1; },
                [](MatchState& s) { s.underArmed = 0; }},
        KeyCase{"CReleaseDoesNothing", false, key::kC, 0, [](MatchState& s) { s.underArmed = -1; }, kNone},
        KeyCase{"OtherKeyDown", true, 65, 0, kNone, kNone},
        KeyCase{"OtherKeyUp", false, 32, 0, [](MatchState& s) { s.upHeld = -1; }, kNone}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Joins the press and release rows into one sequence, where leftHeld tells a repeat from a new
// press.
TEST(Keys, LongPressOfLeftKeepsTheMomentumAndANewPressResetsIt) {
    MatchState s;
    keyPressed(s, key::kLeft, 0);
    s.leftSpeed = -3;  // what the walking has built meanwhile
    keyPressed(s, key::kLeft, 0);
    EXPECT_EQ(s.leftSpeed, -3.0f);
    // Without this release the next press would count as a repeat and keep the speed of -3.
    keyReleased(s, key::kLeft, 0);
    keyPressed(s, key::kLeft, 0);
    EXPECT_EQ(s.leftSpeed, 0.0f);
    EXPECT_EQ(s.leftHeld, kTrue);
}

}  // namespace
}  // namespace plumetta
