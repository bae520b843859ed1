#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "window/keys.h"

namespace plumetta {
namespace {

using testing::HeadlessGame;

// What the window showed after one rally tick.
struct TickRecord {
    MatchState s;
    std::string label1, label2;
    bool label3, label4;
    std::vector<CueRequest> cues;  // requested in this tick
};

// Records every tick of a whole run.
struct RecordedGame : HeadlessGame {
    std::vector<TickRecord> ticks{TickRecord{}};  // ticks[k] is tick k

    RecordedGame() {
        // A fault that keeps the match from ending fails the test, not the run.
        tk.setYieldLimit(20000);
        tk.afterTick = [this] {
            TickRecord r{state(), tk.labelCaption(LabelId::Label1), tk.labelCaption(LabelId::Label2),
                         tk.labelEnabled(LabelId::Label3), tk.labelEnabled(LabelId::Label4), {}};
            for (const auto& c : tk.cues())
                if (c.tick == tk.ticks()) r.cues.push_back(c);
            ticks.push_back(r);
        };
    }

    std::vector<long> ticksWithCue(const std::string& name) const {
        std::vector<long> out;
        for (size_t k = 1; k < ticks.size(); ++k)
            for (const auto& c : ticks[k].cues)
                if (c.name == name) out.push_back(static_cast<long>(k));
        return out;
    }
};

TEST(Match, WithNoInputTheComputerWinsElevenToNothing) {
    RecordedGame g;
    g.tk.run();
    ASSERT_EQ(g.tk.ticks(), 1059);
    EXPECT_FALSE(g.form.frameLoopRunning());
    EXPECT_FALSE(g.tk.timerEnabled(TimerId::Timer1));
    EXPECT_FALSE(g.tk.timerEnabled(TimerId::Timer2));
    const TickRecord& last = g.ticks.back();
    EXPECT_EQ(last.s.playerScore, 0);
    EXPECT_EQ(last.s.cpuScore, 11);
    EXPECT_EQ(last.label1, "0");
    EXPECT_EQ(last.label2, "11");
    ASSERT_EQ(last.cues.size(), 2u);
    EXPECT_EQ(last.cues[0].name, "drop.wav");
    EXPECT_EQ(last.cues[1].name, "lose.wav");
    EXPECT_EQ(last.cues[1].flags, 0x03u);

    // The first landing, the player's serve returned, its return landing,
    // then eleven serves of the computer one every 80 ticks.
    std::vector<long> drops{48, 179};
    for (long k = 259; k <= 1059; k += 80) drops.push_back(k);
    EXPECT_EQ(g.ticksWithCue("drop.wav"), drops);
    EXPECT_EQ(g.ticksWithCue("shot.wav"), std::vector<long>{120});
    EXPECT_TRUE(g.ticksWithCue("net.wav").empty());
    EXPECT_EQ(g.ticksWithCue("lose.wav"), std::vector<long>{1059});
    for (long k = 259; k <= 1059; k += 80) EXPECT_NEAR(g.ticks[k - 1].s.shuttleX, 604.048, 0.0005) << k;
}

TEST(Match, FirstLandingGivesThePlayerTheServeWithoutAPoint) {
    RecordedGame g;
    g.runTicks(49);
    ASSERT_EQ(g.ticks.size(), 50u);
    EXPECT_NEAR(g.ticks[1].s.shuttleX, -0.12, 0.0005);
    EXPECT_NEAR(g.ticks[2].s.shuttleX, -0.48, 0.0005);
    for (int k = 3; k <= 47; ++k) EXPECT_EQ(g.ticks[k].s.shuttleX, g.ticks[2].s.shuttleX) << k;
    // Both markers stand enabled until the first landing.
    EXPECT_TRUE(g.ticks[47].label3 && g.ticks[47].label4);
    EXPECT_EQ(g.ticks[47].s.cpuX, 200.0f);  // the computer waits for a player's shot

    const TickRecord& landing = g.ticks[48];
    ASSERT_EQ(landing.cues.size(), 1u);
    EXPECT_EQ(landing.cues[0].name, "drop.wav");
    EXPECT_EQ(landing.s.playerScore, 0);
    EXPECT_EQ(landing.s.cpuScore, 0);
    EXPECT_EQ(landing.s.playerServes, kTrue);
    EXPECT_EQ(landing.s.playerHitLast, kTrue);
    EXPECT_FALSE(landing.label3);
    EXPECT_TRUE(landing.label4);
    EXPECT_EQ(landing.s.shuttleX, 600.0f);
    EXPECT_EQ(landing.s.shuttleY, 360.0f);
    // The serve flies from the next tick on, by itself.
    EXPECT_NEAR(g.ticks[49].s.shuttleX, 585.784, 0.0005);
}

TEST(Match, ScoreLabelsShowAPointFromTheNextTick) {
    RecordedGame g;
    g.runTicks(260);
    EXPECT_EQ(g.ticks[259].s.cpuScore, 1);
    EXPECT_EQ(g.ticks[259].label2, "0");
    EXPECT_EQ(g.ticks[260].label2, "1");
    EXPECT_EQ(g.ticks[260].label1, "0");
}

// Z pressed as the computer's serve comes down in front of the player: the
// eighth step of the swing meets it, tested around the head of the seventh.
TEST(Match, AnOverheadSwingReturnsTheComputersServe) {
    RecordedGame g;
    g.tk.keyDownAt(245, key::kZ);  // the yield of tick 244
    g.tk.keyUpAt(246, key::kZ);
    g.runTicks(252);
    EXPECT_EQ(g.ticksWithCue("shot.wav"), (std::vector<long>{120, 251}));
    const MatchState& s = g.ticks[251].s;
    EXPECT_EQ(s.hitSwingStep, 8.0f);
    EXPECT_EQ(s.playerHitLast, kTrue);
    EXPECT_EQ(s.swingArmed, kFalse);
    EXPECT_EQ(s.launchSpeed, 100.0f);
    EXPECT_EQ(s.launchX, g.ticks[250].s.shuttleX);
    EXPECT_LT(g.ticks[252].s.shuttleX, s.launchX);  // on its way to the computer
}

// Keys reach the walking through the ticks: Left from a fresh press walks
// the serving player 1.6 and 3.2 px, and the release lets it coast at half
// the stride, 0.2 slower a tick.
TEST(Match, ArrowKeysWalkThePlayer) {
    RecordedGame g;
    g.tk.keyDownAt(60, key::kLeft);  // the yield of tick 59
    g.tk.keyDownAt(61, key::kLeft);  // a repeat keeps the momentum
    g.tk.keyUpAt(62, key::kLeft);
    g.runTicks(63);
    EXPECT_EQ(g.ticks[58].s.playerX, 600.0f);
    const double strides[] = {-1.6, -3.2, -0.8, 0, 0};
    for (int k = 59; k <= 63; ++k)
        EXPECT_NEAR(g.ticks[k].s.playerX - g.ticks[k - 1].s.playerX, strides[k - 59], 1e-4) << k;
}

TEST(Match, HitDrillWithoutInputFeedsOnceAndThePlayerNeverScores) {
    RecordedGame g;
    g.tk.menuAt(2, MenuItemId::menu0);
    g.tk.run();
    const TickRecord& landing = g.ticks[48];
    // The rally won by the player is followed by a feed in the same tick.
    EXPECT_EQ(landing.s.playerServes, kFalse);
    EXPECT_TRUE(landing.label4);
    EXPECT_EQ(landing.s.playerHitLast, kFalse);
    EXPECT_EQ(landing.s.shuttleX, 200.0f);
    EXPECT_EQ(landing.s.shuttleY, 450.0f);
    EXPECT_EQ(landing.s.launchSpeed, 80.0f);
    EXPECT_EQ(landing.s.launchAngle, 0.8f);
    EXPECT_EQ(g.ticks.back().s.playerScore, 0);
    EXPECT_EQ(g.ticks.back().s.cpuScore, 11);
    EXPECT_EQ(g.ticksWithCue("lose.wav").size(), 1u);
    // After the feed lands in the player's half the computer serves as ever.
    const long feedLanding = g.ticksWithCue("drop.wav")[1];
    EXPECT_EQ(g.ticks[feedLanding].s.cpuScore, 1);
    EXPECT_EQ(g.ticks[feedLanding].s.launchSpeed, 100.0f);
    EXPECT_EQ(g.ticks[feedLanding].s.shuttleY, 360.0f);
}

TEST(Match, TrajectoryDrillFeedsAfterEveryLandingAndTheComputerStandsStill) {
    for (MenuItemId drill : {MenuItemId::menu2, MenuItemId::menu3}) {
        RecordedGame g;
        g.tk.menuAt(2, drill);
        g.tk.run();
        HeadlessToolkit fresh;  // the same unseeded sequence of angles
        for (long k : g.ticksWithCue("drop.wav")) {
            const MatchState& s = g.ticks[k].s;
            EXPECT_EQ(s.playerHitLast, kFalse) << k;
            EXPECT_EQ(s.shuttleX, 200.0f) << k;
            EXPECT_EQ(s.shuttleY, 360.0f) << k;
            EXPECT_EQ(s.launchAngle, drill == MenuItemId::menu3 ? fresh.random() : 0.8f) << k;
        }
        // The first landing still passes the serve to the player.
        EXPECT_TRUE(g.ticks[48].label4);
        EXPECT_EQ(g.ticks.back().s.cpuScore + g.ticks.back().s.playerScore, 11);
        EXPECT_TRUE(g.ticksWithCue("shot.wav").empty());
    }
}

// A finished match stays over: pause and resume run one more tick, which
// ends it again; only a new match plays on.
TEST(Match, AfterTheEndResumeEndsItAgainAndStartPlaysANewMatch) {
    RecordedGame g;
    g.tk.run();
    const long end = g.tk.yieldNumber();
    ASSERT_EQ(g.tk.ticks(), 1059);
    g.tk.menuAt(end + 1, MenuItemId::play1);
    g.tk.menuAt(end + 2, MenuItemId::play1);
    g.tk.run();
    EXPECT_EQ(g.tk.ticks(), 1060);
    EXPECT_EQ(g.ticksWithCue("lose.wav"), (std::vector<long>{1059, 1060}));
    EXPECT_FALSE(g.tk.timerEnabled(TimerId::Timer1));
    EXPECT_FALSE(g.tk.timerEnabled(TimerId::Timer2));
    EXPECT_EQ(g.tk.menuCaption(MenuItemId::play1), "一時停止");
    EXPECT_FALSE(g.form.frameLoopRunning());

    const long refreshes = g.tk.courtRefreshes();
    g.tk.menuAt(g.tk.yieldNumber() + 1, MenuItemId::play0);
    g.runTicks(1060 + 200);
    EXPECT_EQ(g.tk.ticks(), 1260);
    EXPECT_GT(g.tk.courtRefreshes(), refreshes + 199);  // a new frame loop draws
    // The match start flight lands at its 40th tick, inside the player's half.
    EXPECT_EQ(g.ticks[1100].cues.size(), 1u);
    EXPECT_EQ(g.ticks[1100].s.cpuScore, 1);
    EXPECT_EQ(g.ticks[1101].label2, "1");
}

TEST(Match, PauseStopsTheRallyButNotTheFrames) {
    RecordedGame g;
    g.tk.menuAt(10, MenuItemId::play1);  // ticks 1 to 8 ran in yields 2 to 9
    g.tk.keyDownAt(15, key::kC);
    g.tk.menuAt(30, MenuItemId::play1);
    long framesWhilePaused = 0;
    g.tk.onCourtRefresh = [&] {
        if (g.tk.yieldNumber() >= 10 && g.tk.yieldNumber() < 30) ++framesWhilePaused;
    };
    g.runTicks(20);
    EXPECT_EQ(framesWhilePaused, 20);
    // The resume at yield 30 runs tick 9, and the rally goes on from where it stood.
    EXPECT_EQ(g.tk.yieldNumber(), 30 + 11);
    EXPECT_EQ(g.ticks[9].s.flightTime, static_cast<float>(static_cast<double>(g.ticks[8].s.flightTime) + 0.2));
    // C pressed while paused set the swing counter; only the resumed rally
    // stepped it on.
    EXPECT_EQ(g.ticks[9].s.swingStep, -11.0f);
    EXPECT_EQ(g.tk.menuCaption(MenuItemId::play1), "一時停止");
}

}  // namespace
}  // namespace plumetta
