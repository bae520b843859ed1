/*
 * Checks the commands that start a match, toggle the pause and choose a drill, on a bare state and
 * once through a headless game with menu clicks at fixed yields. The start test and the drill
 * choice test begin from a state filled with non-zero values, so a field that a command fails to
 * reset keeps a telltale value. The field list macro drives both the filling and the later
 * comparison, so a field added to that list is covered by both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "tests/support/game_fixture.h"
#include "tests/support/rally_bench.h"
#include "window/commands.h"

namespace plumetta {
namespace {

using testing::HeadlessGame;
using testing::RallyBench;

// Every field, in declared order, with a distinct non-zero value.
MatchState scrambled() {
    MatchState s;
    int n = 0;
#define PLUMETTA_SCRAMBLE(type, name) scramble(s.name, ++n);
    // Generic because the fields differ in type. The macro above may name it early, since the name
    // is looked up only where the macro is expanded. As the third field, an int16_t gets 3 and a
    // float 3.25.
    auto scramble = [](auto& field, int k) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, SingleOrDouble>)
            field = SingleOrDouble::single(static_cast<float>(k) / 7);
        else if constexpr (std::is_same_v<T, int16_t>)
            field = static_cast<int16_t>(k == 1 ? -1 : k);  // flags and 16-bit numbers alike
        else
            field = static_cast<T>(k) + static_cast<T>(0.25);
    };
    PLUMETTA_MATCH_STATE_FIELDS(PLUMETTA_SCRAMBLE)
#undef PLUMETTA_SCRAMBLE
    return s;
}

TEST(StartMatch, SetsTheStartOfAMatchAndNothingElse) {
    RallyBench b;
    // Put the timers off first, so that finding them on afterwards proves the start switched them
    // on.
    b.tk.setTimerEnabled(TimerId::Timer1, false);
    b.tk.setTimerEnabled(TimerId::Timer2, false);
    b.tk.setLabelEnabled(LabelId::Label3, false);
    b.tk.setMenuCaption(MenuItemId::play1, "再開");
    const MatchState before = scrambled();
    MatchState s = before;
    startMatch(s, b.tk);

    EXPECT_EQ(s.playerScore, 0);
    EXPECT_EQ(s.cpuScore, 0);
    EXPECT_EQ(s.launchSpeed, 80.0f);
    EXPECT_EQ(s.playerHitLast, kFalse);
    EXPECT_EQ(s.playerServes, kFalse);
    EXPECT_EQ(s.launchAngle, 0.5f);
    EXPECT_EQ(s.flightTime, 0.0f);
    // The positions fit a court 800 wide and 500 high: 800 / 2 - 200 = 200 for the computer and
    // the shuttle, 800 / 2 + 200 = 600 for the player, 500 - 50 = 450 for the launch height.
    EXPECT_EQ(s.launchX, 200.0f);
    EXPECT_EQ(s.launchY, 450.0f);
    EXPECT_EQ(s.shuttleX, 200.0f);
    EXPECT_EQ(s.shuttleY, 450.0f);
    EXPECT_EQ(s.cpuX, 200.0f);
    EXPECT_EQ(s.playerX, 600.0f);
    EXPECT_EQ(s.playerY, 400.0f);
    // Flags are 0 or -1, so the OR is 0 only if every one of them is cleared.
    EXPECT_EQ(s.leftHeld | s.rightHeld, kFalse);
    EXPECT_EQ(s.knockHit | s.knockHitMove | s.knockTrack | s.knockTrackMove, kFalse);
    EXPECT_TRUE(b.tk.timerEnabled(TimerId::Timer1));
    EXPECT_TRUE(b.tk.timerEnabled(TimerId::Timer2));
    // Markers, caption and pause stay as they were.
    EXPECT_FALSE(b.tk.labelEnabled(LabelId::Label3));
    EXPECT_EQ(b.tk.menuCaption(MenuItemId::play1), "再開");

    // Must name the same fields as the checks above. A field missing here is expected to keep its
    // scrambled value, so a new write in startMatch fails below under that field's name.
    const char* written[] = {"playerScore", "cpuScore", "launchSpeed", "playerHitLast", "playerServes",
                             "launchAngle", "flightTime", "launchX", "launchY", "shuttleX", "shuttleY",
                             "cpuX", "playerX", "playerY", "leftHeld", "rightHeld", "knockHit",
                             "knockHitMove", "knockTrack", "knockTrackMove"};
    auto isWritten = [&](const char* name) {
        for (const char* w : written)
            if (std::strcmp(w, name) == 0) return true;
        return false;
    };
    // A SingleOrDouble must keep its precision tag as well as its number, because equal values can
    // still differ in how they are held.
    auto same = [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, SingleOrDouble>)
            return a.value == b.value && a.isSingle == b.isSingle;
        else
            return a == b;
    };
#define PLUMETTA_UNCHANGED(type, name)                                   \
    if (!isWritten(#name)) {                                             \
        EXPECT_TRUE(same(s.name, before.name)) << #name;                 \
    }
    PLUMETTA_MATCH_STATE_FIELDS(PLUMETTA_UNCHANGED)
#undef PLUMETTA_UNCHANGED
    EXPECT_TRUE(b.tk.cues().empty());
}

TEST(TogglePause, AlternatesAndShowsTheStateInTheCaption) {
    RallyBench b;
    // The caption at load is worded differently from the one a resume writes, so the two strings
    // are not interchangeable.
    EXPECT_EQ(b.tk.menuCaption(MenuItemId::play1), "一時休止");
    const char* captions[] = {"再開", "一時停止", "再開", "一時停止"};
    for (int i = 0; i < 4; ++i) {
        togglePause(b.s, b.tk);
        // The first click pauses, so even rounds end paused with both timers off.
        const bool paused = i % 2 == 0;
        EXPECT_EQ(b.s.paused, paused ? kTrue : kFalse);
        EXPECT_EQ(b.tk.timerEnabled(TimerId::Timer1), !paused);
        EXPECT_EQ(b.tk.timerEnabled(TimerId::Timer2), !paused);
        EXPECT_EQ(b.tk.menuCaption(MenuItemId::play1), captions[i]);
    }
}

// A start while paused runs the match although the item still reads resume;
// the next click only shows the pause caption, the one after pauses.
TEST(TogglePause, AfterAStartWhilePaused) {
    HeadlessGame g;
    g.tk.menuAt(5, MenuItemId::play1);
    g.tk.menuAt(8, MenuItemId::play0);
    g.tk.menuAt(20, MenuItemId::play1);
    g.tk.menuAt(25, MenuItemId::play1);
    long ticksAt = 0;
    std::string captionAt;
    g.tk.afterTick = [&] {
        // Yield 19 is the last one before the click at 20, so this sees the match running under
        // the stale caption.
        if (g.tk.yieldNumber() == 19) {
            ticksAt = g.tk.ticks();
            captionAt = g.tk.menuCaption(MenuItemId::play1);
        }
    };
    g.tk.setYieldLimit(40);
    g.tk.run();
    // Ticks 1 to 3 before the pause, then one a yield from the start on.
    EXPECT_EQ(ticksAt, 3 + (19 - 8 + 1));
    EXPECT_EQ(captionAt, "再開");
    EXPECT_EQ(g.state().paused, kTrue);  // the pause at yield 25
    EXPECT_EQ(g.tk.menuCaption(MenuItemId::play1), "再開");
    // The click at 20 stops nothing; ticks run from yield 8 through 24, which gives 3 + 17 = 20
    // although the limit is 40.
    EXPECT_EQ(g.tk.ticks(), 3 + (24 - 8 + 1));
}

TEST(Drills, EachCommandChoosesExactlyItsOwnDrill) {
    // The move variants set their base flag too: knockRefeed runs only under knockHit, and
    // landShuttle reads knockTrackMove only under knockTrack.
    struct Case {
        void (*choose)(MatchState&);
        Flag hit, hitMove, track, trackMove;
    } cases[] = {
        {chooseKnockHit, -1, 0, 0, 0},
        {chooseKnockHitMove, -1, -1, 0, 0},
        {chooseKnockTrack, 0, 0, -1, 0},
        {chooseKnockTrackMove, 0, 0, -1, -1},
    };
    // All 16 pairs, including a drill chosen twice, which must not switch it off. Going from
    // knockHitMove to knockTrack, for example, has to clear two flags and set one.
    for (const auto& from : cases) {
        for (const auto& to : cases) {
            MatchState s = scrambled();
            from.choose(s);
            // Taken after the first choice, so the last three checks concern the second choice
            // alone.
            const MatchState before = s;
            to.choose(s);
            EXPECT_EQ(s.knockHit, to.hit);
            EXPECT_EQ(s.knockHitMove, to.hitMove);
            EXPECT_EQ(s.knockTrack, to.track);
            EXPECT_EQ(s.knockTrackMove, to.trackMove);
            EXPECT_EQ(s.playerScore, before.playerScore);
            EXPECT_EQ(s.shuttleX, before.shuttleX);
            EXPECT_EQ(s.paused, before.paused);
        }
    }
}

TEST(Drills, StartLeadsBackToPlayWithoutADrill) {
    RallyBench b;
    // This drill sets two flags, and the start has to clear both.
    chooseKnockTrackMove(b.s);
    startMatch(b.s, b.tk);
    EXPECT_EQ(b.s.knockHit | b.s.knockHitMove | b.s.knockTrack | b.s.knockTrackMove, kFalse);
}

}  // namespace
}  // namespace plumetta
