/*
 * Checks how a landed shuttle is judged and the rally restarted, by writing a match state into a
 * bench and running the landing step, the match-end step or a whole tick on it. The results are
 * read back from that state and from the cues, labels and timers of the headless toolkit. A
 * landing hands the winner the serve, adds a point only if the winner was already serving, and
 * sets up the next launch, which a drill can turn into a feed from the computer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/rally_bench.h"

namespace plumetta {
namespace {

using testing::RallyBench;

// A shuttle that has just come down at x, after a shot by the given side.
RallyBench landedAt(float x, Flag playerHitLast, Flag playerServes) {
    RallyBench b;
    b.launch(x, 451, 90, 0.3f, playerHitLast);
    b.s.playerServes = playerServes;
    b.s.playerScore = 4;
    b.s.cpuScore = 7;
    return b;
}

// The three values after the name describe the landing and the last three what must follow, with
// the scores counted from the 4 and 7 of landedAt.
struct SideOutCase {
    const char* name;
    float x;
    Flag playerHitLast, playerServes;
    bool playerWins;
    int16_t playerScore, cpuScore;
};

void PrintTo(const SideOutCase& c, std::ostream* os) { *os << c.name; }

class SideOut : public ::testing::TestWithParam<SideOutCase> {};

TEST_P(SideOut, OnlyTheServerScoresAndTheWinnerServes) {
    const SideOutCase& c = GetParam();
    RallyBench b = landedAt(c.x, c.playerHitLast, c.playerServes);
    landShuttle(b.s, b.tk);
    ASSERT_EQ(b.tk.cues().size(), 1u);
    EXPECT_EQ(b.tk.cues()[0].name, "drop.wav");
    EXPECT_EQ(b.tk.cues()[0].flags, 0x13u);
    EXPECT_EQ(b.s.playerScore, c.playerScore);
    EXPECT_EQ(b.s.cpuScore, c.cpuScore);
    const Flag winner = c.playerWins ? kTrue : kFalse;
    EXPECT_EQ(b.s.playerServes, winner);
    EXPECT_EQ(b.s.playerHitLast, winner);
    EXPECT_EQ(b.s.launchX, c.playerWins ? 600.0f : 200.0f);
    EXPECT_EQ(b.s.shuttleX, b.s.launchX);
    // After a landing just one marker is enabled: Label3 when the computer serves next, Label4
    // when the player does.
    EXPECT_EQ(b.tk.labelEnabled(LabelId::Label3), !c.playerWins);
    EXPECT_EQ(b.tk.labelEnabled(LabelId::Label4), c.playerWins);
}

// A player's shot is in strictly between 0 and 400, a computer's strictly between 400 and 800. At
// 0 without the serve the player loses to the server, so the computer goes from 7 to 8; at 400
// with the serve only the serve is lost and the score stays 4 to 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideOut,
    ::testing::Values(
        SideOutCase{"PlayerShotInWithServe", 399.99f, -1, -1, true, 5, 7},
        SideOutCase{"PlayerShotInWithoutServe", 0.01f, -1, 0, true, 4, 7},
        SideOutCase{"PlayerShotOnTheNetLine", 400, -1, -1, false, 4, 7},
        SideOutCase{"PlayerShotOnTheFarEdge", 0, -1, 0, false, 4, 8},
        SideOutCase{"PlayerShotPastTheFarEdge", -0.48f, -1, -1, false, 4, 7},
        SideOutCase{"ComputerShotInWithServe", 400.01f, 0, 0, false, 4, 8},
        SideOutCase{"ComputerShotInWithoutServe", 799.99f, 0, -1, false, 4, 7},
        SideOutCase{"ComputerShotOnTheNetLine", 400, 0, 0, true, 4, 7},
        SideOutCase{"ComputerShotOnTheFarEdge", 800, 0, -1, true, 5, 7},
        SideOutCase{"ComputerShotOnItsOwnSide", 382.701f, 0, -1, true, 5, 7}),
    [](const ::testing::TestParamInfo<SideOutCase>& info) { return std::string(info.param.name); });

// A landing needs y above 450, which is below the floor line on screen. At exactly 450 the speed
// of 90 from landedAt stays, where a landing would set 100.
TEST(Landing, OnTheFloorLineIsNoLanding) {
    RallyBench b = landedAt(300, kTrue, kTrue);
    b.s.shuttleY = 450;
    landShuttle(b.s, b.tk);
    EXPECT_TRUE(b.tk.cues().empty());
    EXPECT_EQ(b.s.launchSpeed, 90.0f);
}

TEST(Landing, ResetsTheRallyButCarriesSwingsAndKeysOver) {
    RallyBench b = landedAt(300, kTrue, kTrue);
    MatchState& s = b.s;
    // These values differ from the ones a landing sets, so a field that it fails to reset cannot
    // pass by chance. Those from swingArmed on must come through unchanged.
    s.playerX = 655;
    s.cpuX = 120;
    s.leftSpeed = -3;
    s.rightSpeed = 2;
    s.netShot = s.underShot = kTrue;
    s.blockTilt = 0.2f;
    s.hitSwingStep = 7;
    s.hitStepAngle = SingleOrDouble::single(0.17f);
    s.swingArmed = s.underArmed = s.softShot = s.lowHit = kTrue;
    s.upHeld = s.leftHeld = kTrue;
    s.racketLift = -15;
    s.swingStep = 12;
    s.playerSwinging = s.cpuSwinging = kTrue;
    landShuttle(s, b.tk);
    EXPECT_EQ(s.launchSpeed, 100.0f);
    EXPECT_EQ(s.launchAngle, 0.8f);
    // The step angle turns from a single into a double, so it is compared with 0.8 and not with
    // 0.8f, which is about 0.80000001.
    EXPECT_FALSE(s.hitStepAngle.isSingle);
    EXPECT_EQ(s.hitStepAngle.value, 0.8);
    EXPECT_EQ(s.hitSwingStep, 1.0f);
    EXPECT_EQ(s.flightTime, 0.0f);
    EXPECT_EQ(s.leftSpeed, 0.0f);
    EXPECT_EQ(s.rightSpeed, 0.0f);
    EXPECT_EQ(s.cpuX, 200.0f);
    EXPECT_EQ(s.playerX, 600.0f);
    EXPECT_EQ(s.playerY, 400.0f);
    EXPECT_EQ(s.launchY, 360.0f);
    EXPECT_EQ(s.shuttleY, 360.0f);
    EXPECT_EQ(s.netShot | s.underShot, kFalse);
    EXPECT_EQ(s.blockTilt, 0.0f);
    // Carried over into the next rally.
    EXPECT_EQ(s.swingArmed & s.underArmed & s.softShot & s.lowHit, kTrue);
    EXPECT_EQ(s.upHeld & s.leftHeld & s.playerSwinging & s.cpuSwinging, kTrue);
    EXPECT_EQ(s.racketLift, -15);
    EXPECT_EQ(s.swingStep, 12.0f);
    EXPECT_EQ(s.cpuY, 400.0f);
}

TEST(Landing, TrajectoryDrillFeedsFromTheComputerWhoeverWon) {
    for (Flag move : {kFalse, kTrue}) {
        RallyBench b = landedAt(300, kTrue, kTrue);  // the player wins and scores
        b.s.knockTrack = kTrue;
        b.s.knockTrackMove = move;
        landShuttle(b.s, b.tk);
        EXPECT_EQ(b.s.playerScore, 5);
        EXPECT_EQ(b.s.playerServes, kTrue);
        EXPECT_EQ(b.s.playerHitLast, kFalse);
        EXPECT_EQ(b.s.launchX, 200.0f);
        EXPECT_EQ(b.s.shuttleX, 200.0f);
        EXPECT_EQ(b.s.shuttleY, 360.0f);
        // A new toolkit repeats the same unseeded sequence, so its first number is the angle the
        // landing must have drawn. Without the moving drill the angle is the fixed 0.8.
        HeadlessToolkit fresh;
        EXPECT_EQ(b.s.launchAngle, move ? fresh.random() : 0.8f);
        // The markers follow the serve, not the feed.
        EXPECT_FALSE(b.tk.labelEnabled(LabelId::Label3));
        EXPECT_TRUE(b.tk.labelEnabled(LabelId::Label4));
    }
}

// A whole tick: net contact, landing and scoring, with the cues in block order.
TEST(Landing, NetContactLandsInTheSameTick) {
    // Both shots are the computer's. The first fails to land in the player's half, so the serve
    // changes sides and the computer stays at 0; the second lands there, and the serving computer
    // goes to 1.
    struct Case {
        float angle, speed;
        int ticks;
        bool playerWins;
    } cases[] = {{0.0146018f, 75, 12, true}, {0.0f, 90, 11, false}};
    for (const auto& c : cases) {
        RallyBench b;
        b.launch(220, 380, c.speed, c.angle, kFalse);
        for (int i = 0; i < c.ticks; ++i) b.tick();
        EXPECT_EQ(b.cueNames(), (std::vector<std::string>{"net.wav", "drop.wav"})) << c.angle;
        EXPECT_EQ(b.s.playerServes, c.playerWins ? kTrue : kFalse) << c.angle;
        EXPECT_EQ(b.s.cpuScore, c.playerWins ? 0 : 1) << c.angle;
    }
}

TEST(KnockRefeed, FeedsInTheTickOfThePlayersHit) {
    for (Flag move : {kFalse, kTrue}) {
        RallyBench b;
        b.s.knockHit = kTrue;
        b.s.knockHitMove = move;
        b.s.playerServes = kTrue;
        b.s.leftHeld = b.s.rightHeld = kTrue;
        // A block of a shuttle coming towards the player.
        b.launch(590, 380, 0, 0.0f, kFalse);
        b.s.upHeld = kTrue;
        // The lift stops at -30, so the step that the held Up key makes at the start of the tick
        // leaves it unchanged.
        b.s.racketLift = -30;
        b.tick();
        EXPECT_EQ(b.cueNames(), std::vector<std::string>{"shot.wav"});
        EXPECT_EQ(b.s.launchSpeed, 80.0f);
        EXPECT_EQ(b.s.playerHitLast, kFalse);
        EXPECT_EQ(b.s.playerServes, kFalse);
        HeadlessToolkit fresh;
        EXPECT_EQ(b.s.launchAngle, move ? fresh.random() : 0.8f);
        EXPECT_EQ(b.s.flightTime, 0.0f);
        EXPECT_EQ(b.s.launchX, 200.0f);
        // The feed starts exactly on the floor line, which does not yet count as a landing.
        EXPECT_EQ(b.s.launchY, 450.0f);
        EXPECT_EQ(b.s.shuttleX, 200.0f);
        EXPECT_EQ(b.s.shuttleY, 450.0f);
        EXPECT_EQ(b.s.cpuX, 200.0f);
        EXPECT_EQ(b.s.leftHeld | b.s.rightHeld, kFalse);
        // The block's record stays: the held racket will not launch the feeds.
        EXPECT_EQ(b.s.netShot, kTrue);
        EXPECT_EQ(b.s.blockTilt, 0.125f);
    }
}

TEST(MatchEnd, ShowsTheFinalScoreCutsTheCueAndStopsBothTimers) {
    // Eleven points win without a lead of two, and 11 to 11 goes to the player, so the player's
    // score takes precedence.
    struct Case {
        int16_t player, cpu;
        const char* cue;
    } cases[] = {{11, 10, "win.wav"}, {3, 11, "lose.wav"}, {11, 11, "win.wav"}};
    for (const auto& c : cases) {
        RallyBench b;
        b.s.playerScore = c.player;
        b.s.cpuScore = c.cpu;
        endMatchIfWon(b.s, b.tk);
        ASSERT_EQ(b.tk.cues().size(), 1u);
        EXPECT_EQ(b.tk.cues()[0].name, c.cue);
        EXPECT_EQ(b.tk.cues()[0].flags, 0x03u);
        // The labels are otherwise written at the start of a tick, and with both timers stopped no
        // further tick would come to show the last point.
        EXPECT_EQ(b.tk.labelCaption(LabelId::Label1), std::to_string(c.player));
        EXPECT_EQ(b.tk.labelCaption(LabelId::Label2), std::to_string(c.cpu));
        EXPECT_FALSE(b.tk.timerEnabled(TimerId::Timer1));
        EXPECT_FALSE(b.tk.timerEnabled(TimerId::Timer2));
    }
    RallyBench b;
    b.s.playerScore = 10;
    b.s.cpuScore = 10;
    endMatchIfWon(b.s, b.tk);
    EXPECT_TRUE(b.tk.cues().empty());
    EXPECT_TRUE(b.tk.timerEnabled(TimerId::Timer2));
}

}  // namespace
}  // namespace plumetta
