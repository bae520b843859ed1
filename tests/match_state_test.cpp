#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace plumetta {
namespace {

TEST(MatchState, IsAllZeroWhenTheWindowIsCreated) {
    MatchState s;
    EXPECT_EQ(s.swingOrCell, 0);
    EXPECT_EQ(s.racketHeadX, 0.0);
    EXPECT_EQ(s.hitStepAngle.value, 0.0);
    EXPECT_EQ(s.paused, 0);
}

TEST(MatchState, InitMatchGivesTheStartValues) {
    testing::HeadlessGame game;
    game.tk.load();
    const MatchState& s = game.state();
    EXPECT_EQ(s.playerX, 600.0f);
    EXPECT_EQ(s.cpuX, 200.0f);
    EXPECT_EQ(s.playerY, 400.0f);
    EXPECT_EQ(s.cpuY, 400.0f);
    EXPECT_EQ(s.shuttleX, 470.0f);
    EXPECT_EQ(s.shuttleY, 0.0f);
    EXPECT_EQ(s.swingOrCell, 70);
    EXPECT_EQ(s.swingAndCell, 30);
    EXPECT_EQ(s.idleOrCell, 0);
    EXPECT_EQ(s.playerScore, 0);
    EXPECT_EQ(s.cpuScore, 0);
    EXPECT_EQ(s.playerServes, 0);
    EXPECT_EQ(s.launchSpeed, 0.0f);
    EXPECT_EQ(s.knockHit | s.knockHitMove | s.knockTrack | s.knockTrackMove | s.paused, 0);
    // Both timers run from the layout; the load starts nothing of its own.
    EXPECT_TRUE(game.tk.timerEnabled(TimerId::Timer1));
    EXPECT_TRUE(game.tk.timerEnabled(TimerId::Timer2));
    EXPECT_TRUE(game.tk.cues().empty());
}

TEST(SingleOrDouble, ProductFollowsThePrecisionItHolds) {
    const float step = static_cast<float>(10 * 3.14 / 180);
    // After a hit it holds a single, and the product is rounded to single.
    EXPECT_EQ(SingleOrDouble::single(step).times(9.0f), static_cast<double>(static_cast<float>(9.0 * step)));
    // After a landing it holds the double 0.8: the serve's angle is exactly 0.8 + 1.57.
    EXPECT_EQ(SingleOrDouble::precise(0.8).times(1.0f) + 3.14 / 2, 0.8 + 1.57);
    EXPECT_NE(SingleOrDouble::single(0.8f).times(1.0f), 0.8);
}

}  // namespace
}  // namespace plumetta
