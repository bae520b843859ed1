#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/rally_bench.h"

namespace plumetta {
namespace {

using testing::RallyBench;

// The distance the figure moves in each of n ticks of the walking block.
std::vector<double> strides(RallyBench& b, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        const float before = b.s.playerX;
        walkPlayer(b.s, b.tk);
        out.push_back(static_cast<double>(b.s.playerX) - before);
    }
    return out;
}

TEST(Walking, HoldingLeftBuildsUpThenAlternatesWalkAndCoast) {
    RallyBench b;
    b.s.playerX = 1200;  // far from the net throughout
    b.s.leftHeld = kTrue;
    const auto moves = strides(b, 24);
    for (int k = 1; k <= 20; ++k) EXPECT_NEAR(moves[k - 1], -1.6 * k, 1e-3) << "tick " << k;
    EXPECT_NEAR(moves[20], -15.2, 1e-3);
    EXPECT_NEAR(moves[21], -32, 1e-3);
    EXPECT_NEAR(moves[22], -15.2, 1e-3);
    EXPECT_NEAR(moves[23], -32, 1e-3);
}

TEST(Walking, HoldingRightMirrorsItAndHasNoEdge) {
    RallyBench b;
    b.s.rightHeld = kTrue;
    const auto moves = strides(b, 22);
    for (int k = 1; k <= 20; ++k) EXPECT_NEAR(moves[k - 1], 1.6 * k, 1e-3) << "tick " << k;
    EXPECT_NEAR(moves[20], 15.2, 1e-3);
    EXPECT_NEAR(moves[21], 32, 1e-3);
    EXPECT_GT(b.s.playerX, 800.0f);  // off the court
}

TEST(Walking, ReleasedAtFullSpeedItCoastsNineteenTicks) {
    RallyBench b;
    b.s.rightHeld = kTrue;
    strides(b, 22);  // the 22nd tick walks at 4
    b.s.rightHeld = kFalse;
    const auto moves = strides(b, 21);
    for (int k = 1; k <= 19; ++k) EXPECT_NEAR(moves[k - 1], 16 - 0.8 * k, 1e-3) << "tick " << k;
    EXPECT_EQ(moves[19], 0);
    EXPECT_EQ(moves[20], 0);
}

TEST(Walking, FromTheServePlaceLeftStopsShortOfTheNet) {
    RallyBench b;
    ASSERT_EQ(b.s.playerX, 600.0f);
    b.s.leftHeld = kTrue;
    strides(b, 13);
    EXPECT_NEAR(b.s.playerX, 454.4, 0.01);
    const auto moves = strides(b, 30);
    for (size_t k = 0; k < moves.size(); ++k) EXPECT_NEAR(moves[k], k < 16 ? -1.6 : 0, 1e-3) << k;
    EXPECT_NEAR(b.s.playerX, 428.8, 0.01);
    // Standing there the speed is 0 after the near-net reset and 0.2 after the walk.
    EXPECT_FLOAT_EQ(b.s.leftSpeed, 0.2f);
}

// Within 60 px of the net every tick starts the leftward speed from 0, so a
// coast that crosses that line stops there.
TEST(Walking, LeftCoastStopsNearTheNet) {
    RallyBench b;
    b.s.playerX = 470;
    b.s.leftSpeed = -3;
    const auto moves = strides(b, 3);
    EXPECT_NEAR(moves[0], -11.2, 1e-4);
    EXPECT_EQ(moves[1], 0);
    EXPECT_EQ(moves[2], 0);
    EXPECT_FLOAT_EQ(b.s.leftSpeed, 0.2f);
}

TEST(Walking, SpeedsDriftWhileStandingWithoutMovingTheFigure) {
    RallyBench b;
    b.s.playerX = 700;
    strides(b, 10);
    EXPECT_EQ(b.s.playerX, 700.0f);
    EXPECT_NEAR(b.s.leftSpeed, 2.0, 1e-5);
    EXPECT_NEAR(b.s.rightSpeed, -2.0, 1e-5);
    // The drift neither adds a bonus nor a penalty.
    b.tick();
    EXPECT_EQ(b.s.leftBonus, 0.0f);
    EXPECT_EQ(b.s.rightPenalty, 0.0f);
}

TEST(Walking, BonusAndPenaltyComeFromTheSpeedsAtTheTicksStart) {
    RallyBench b;
    b.s.leftSpeed = -2.5f;
    b.s.rightSpeed = 1.5f;
    b.tick();
    EXPECT_EQ(b.s.leftBonus, 2.5f);
    EXPECT_EQ(b.s.rightPenalty, 1.5f);
}

// The computer: the shuttle on its way to it, within reach or not.
RallyBench towardsComputer(float cpuX, float distance) {
    RallyBench b;
    b.launch(300, 300, 100, 0.3f, kTrue);
    b.s.cpuX = cpuX;
    b.s.cpuDistance = distance;
    b.s.cpuAngle = 0.25f;
    b.s.netShot = b.s.underShot = kTrue;
    b.s.blockTilt = 0.2f;
    b.s.flightTime = 3;
    return b;
}

TEST(Computer, ReturnSpeedDependsOnWhereItStands) {
    struct Case {
        float cpuX, speed;
    } cases[] = {{125, 120}, {124, 100}, {150, 100}, {200, 75}, {350, static_cast<float>(15000.0 / 350)}, {3, 100}};
    for (const auto& c : cases) {
        RallyBench b = towardsComputer(c.cpuX, 49.99f);
        moveComputer(b.s, b.tk);
        EXPECT_EQ(b.s.launchSpeed, c.speed) << c.cpuX;
        EXPECT_EQ(b.s.playerHitLast, kFalse);
        EXPECT_EQ(b.s.cpuSwinging, kTrue);
        EXPECT_EQ(b.s.launchX, 300.0f);
        EXPECT_EQ(b.s.launchY, 300.0f);
        EXPECT_EQ(b.s.launchAngle, 0.25f);
        EXPECT_EQ(b.s.flightTime, 0.0f);
        EXPECT_EQ(b.s.netShot | b.s.underShot, kFalse);
        EXPECT_EQ(b.s.blockTilt, 0.0f);
        ASSERT_EQ(b.tk.cues().size(), 1u);
        EXPECT_EQ(b.tk.cues()[0].name, "shot.wav");
        EXPECT_EQ(b.tk.cues()[0].flags, 0x13u);
    }
}

TEST(Computer, WalksUnderTheShuttleWhenOutOfReach) {
    struct Case {
        float cpuX, distance, shuttleX, after;
    } cases[] = {
        {200, 50, 150, 192},   // exactly 50 is out of reach; a step left
        {10, 80, 5, 10},       // not left of 10
        {10.5f, 80, 5, 2.5f},  // from above 10 it still steps
        {200, 80, 200, 205},   // level with it: towards the net
        {349, 80, 380, 354},   // more than 50 px from the net
        {350, 80, 380, 350},   // 50 px from the net: stays
    };
    for (const auto& c : cases) {
        RallyBench b = towardsComputer(c.cpuX, c.distance);
        b.s.shuttleX = c.shuttleX;
        b.s.cpuSwinging = kTrue;
        moveComputer(b.s, b.tk);
        EXPECT_EQ(b.s.cpuX, c.after) << c.cpuX << " " << c.shuttleX;
        EXPECT_EQ(b.s.cpuSwinging, kFalse);
        EXPECT_EQ(b.s.playerHitLast, kTrue);
        EXPECT_TRUE(b.tk.cues().empty());
    }
}

// In the tick of the player's hit the computer already acts, on the distance
// taken at the start of the tick.
TEST(Computer, ReturnsInTheTickOfThePlayersHit) {
    RallyBench b;
    b.s.cpuX = 430;
    b.s.playerX = 480;  // at the net
    b.s.swingArmed = kTrue;
    b.s.swingStep = 40;
    b.launch(470, 380, 0, 0.0f, kFalse);
    b.tick();
    EXPECT_EQ(b.cueNames(), (std::vector<std::string>{"shot.wav", "shot.wav"}));
    EXPECT_EQ(b.s.playerHitLast, kFalse);
    EXPECT_EQ(b.s.cpuSwinging, kTrue);
    EXPECT_EQ(b.s.launchSpeed, static_cast<float>(15000.0 / 430));
}

TEST(Computer, StandsStillInTheTrajectoryDrill) {
    RallyBench b = towardsComputer(200, 10);
    b.s.knockTrack = kTrue;
    b.s.cpuSwinging = kTrue;
    b.s.shuttleX = 201;
    b.s.shuttleY = 400;
    b.tick();
    EXPECT_EQ(b.s.cpuX, 200.0f);
    EXPECT_EQ(b.s.playerHitLast, kTrue);
    EXPECT_EQ(b.s.cpuSwinging, kTrue);
}

}  // namespace
}  // namespace plumetta
