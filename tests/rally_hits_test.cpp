#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/support/rally_bench.h"

namespace plumetta {
namespace {

using testing::RallyBench;

// The racket head as the last frame left it; the tick then tests its zones
// around it. Chosen so that the zone edges are exact singles.
constexpr double kHeadX = 610.25;
constexpr float kHeadY = 370.0f;

// A player standing back from the net, the shuttle coming towards them and
// the computer far away.
RallyBench readyToHit() {
    RallyBench b;
    b.launch(700, 200, 0, 0.0f, kFalse);  // in no zone until a case puts it there
    b.s.racketHeadX = kHeadX;
    b.s.racketHeadY = kHeadY;
    return b;
}

bool launched(const RallyBench& b) { return b.s.playerHitLast == kTrue; }

struct ZoneCase {
    const char* name;
    Flag swingArmed, underArmed, upHeld;
    float stepBefore;  // the tick moves it one step on before the zones
    double sx, sy;
    bool hit;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class HitZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(HitZone, HitsInsideAndMissesOutside) {
    const ZoneCase& c = GetParam();
    RallyBench b = readyToHit();
    b.s.swingArmed = c.swingArmed;
    b.s.underArmed = c.underArmed;
    b.s.upHeld = c.upHeld;
    b.s.swingStep = c.stepBefore;
    b.s.shuttleX = static_cast<float>(c.sx);
    b.s.shuttleY = static_cast<float>(c.sy);
    ASSERT_EQ(static_cast<double>(b.s.shuttleX), c.sx);
    b.tick();
    EXPECT_EQ(launched(b), c.hit);
    EXPECT_EQ(b.s.hitNow, kFalse);
    if (c.hit) {
        ASSERT_EQ(b.tk.cues().size(), 1u);
        EXPECT_EQ(b.tk.cues()[0].name, "shot.wav");
        EXPECT_EQ(b.tk.cues()[0].flags, 0x13u);
        EXPECT_EQ(b.s.launchX, static_cast<float>(c.sx));
        EXPECT_EQ(b.s.launchY, static_cast<float>(c.sy));
        EXPECT_EQ(b.s.hitSwingStep, b.s.swingStep);
        EXPECT_EQ(b.s.playerSwinging, kTrue);
        EXPECT_EQ(b.s.flightTime, 0.0f);
    } else {
        EXPECT_TRUE(b.tk.cues().empty());
    }
}

constexpr double hx = kHeadX;
constexpr double hy = kHeadY;

INSTANTIATE_TEST_SUITE_P(
    Edges, HitZone,
    ::testing::Values(
        // Zone 1, steps 1 to 4: right and top edges in, left and bottom out.
        ZoneCase{"Back_Step1_RightEdge", -1, 0, 0, 0, hx + 50, hy - 25, true},
        ZoneCase{"Back_Step4_LeftEdge", -1, 0, 0, 3, hx, hy - 25, false},
        ZoneCase{"Back_TopEdge", -1, 0, 0, 2, hx + 10, hy - 50, true},
        ZoneCase{"Back_BottomEdge", -1, 0, 0, 2, hx + 10, hy, false},
        ZoneCase{"Back_Unarmed", 0, 0, 0, 2, hx + 10, hy - 25, false},
        // Zone 2, steps 5 to 13.
        ZoneCase{"Overhead_Step5_RightEdge", -1, 0, 0, 4, hx + 25, hy - 25, true},
        ZoneCase{"Overhead_Step13_LeftEdge", -1, 0, 0, 12, hx - 25, hy - 25, false},
        ZoneCase{"Overhead_Step13_Inside", -1, 0, 0, 12, hx - 24.75, hy - 1, true},
        ZoneCase{"Overhead_Step4_IsStillBack", -1, 0, 0, 3, hx - 10, hy - 25, false},
        // Zone 3, steps 14 to 18; step 18 is still inside the half turn.
        ZoneCase{"Front_Step14_RightEdge", -1, 0, 0, 13, hx, hy - 25, true},
        ZoneCase{"Front_Step18_RightEdge", -1, 0, 0, 17, hx, hy - 50, true},
        ZoneCase{"Front_Step18_LeftEdge", -1, 0, 0, 17, hx - 50, hy - 25, false},
        ZoneCase{"Front_Step19_NoZone", -1, 0, 0, 18, hx - 10, hy - 25, false},
        // Zone 5, steps -11 to -18: every edge out.
        ZoneCase{"Underhand_StepMinus11_Inside", 0, -1, 0, -10, hx - 10, hy + 10, true},
        ZoneCase{"Underhand_StepMinus18_Inside", 0, -1, 0, -17, hx - 49.75, hy + 49.75, true},
        ZoneCase{"Underhand_LeftEdge", 0, -1, 0, -12, hx - 50, hy + 10, false},
        ZoneCase{"Underhand_RightEdge", 0, -1, 0, -12, hx, hy + 10, false},
        ZoneCase{"Underhand_TopEdge", 0, -1, 0, -12, hx - 10, hy, false},
        ZoneCase{"Underhand_BottomEdge", 0, -1, 0, -12, hx - 10, hy + 50, false},
        ZoneCase{"Underhand_StepMinus19", 0, -1, 0, -18, hx - 10, hy + 10, false},
        ZoneCase{"Underhand_StepMinus4", 0, -1, 0, -3, hx - 10, hy + 10, false},
        ZoneCase{"Underhand_Unarmed", 0, 0, 0, -12, hx - 10, hy + 10, false}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST(Disarm, Step18KeepsTheSwingArmedAndStep19EndsIt) {
    for (float before : {17.0f, 18.0f}) {
        RallyBench b = readyToHit();
        b.s.swingArmed = kTrue;
        b.s.swingStep = before;
        b.tick();
        EXPECT_EQ(b.s.swingArmed, before == 17.0f ? kTrue : kFalse) << before;
    }
    // A negative angle never disarms.
    RallyBench b = readyToHit();
    b.s.swingArmed = kTrue;
    b.s.swingStep = -30;
    b.tick();
    EXPECT_EQ(b.s.swingArmed, kTrue);
}

// The net stance: the player closer than 100 px to the net line.
RallyBench atTheNet() {
    RallyBench b = readyToHit();
    b.s.playerX = 480;
    b.s.swingArmed = kTrue;
    b.s.swingStep = 40;
    return b;
}

TEST(NetShot, HitsInsideTheStanceRectangleOnly) {
    struct Case {
        double sx, sy;
        bool hit;
    } cases[] = {
        {470, 380, true},  {450, 380, false}, {480, 380, false},  // left and right edges
        {470, 350, false}, {470, 420, false}, {450.25, 350.25, true}, {479.75, 419.75, true},
    };
    for (const auto& c : cases) {
        RallyBench b = atTheNet();
        b.s.shuttleX = static_cast<float>(c.sx);
        b.s.shuttleY = static_cast<float>(c.sy);
        b.tick();
        EXPECT_EQ(launched(b), c.hit) << c.sx << "," << c.sy;
        EXPECT_EQ(b.s.netShot, c.hit ? kTrue : kFalse) << c.sx << "," << c.sy;
        // Step 41 lies past the half turn: the tick disarms the swing either way.
        EXPECT_EQ(b.s.swingArmed, kFalse);
    }
    // 100 px from the net line is not the stance.
    RallyBench b = atTheNet();
    b.s.playerX = 500;
    b.s.shuttleX = 490;
    b.s.shuttleY = 380;
    b.tick();
    EXPECT_FALSE(launched(b));
}

TEST(NetShot, BelowTheNetTopLeavesAt90EvenWhenSoft) {
    RallyBench b = atTheNet();
    b.s.softShot = kTrue;
    b.s.shuttleX = 470;
    b.s.shuttleY = 410;
    b.tick();
    ASSERT_TRUE(launched(b));
    EXPECT_EQ(b.s.launchSpeed, 90.0f);
    EXPECT_EQ(b.s.lowHit, kTrue);
    EXPECT_EQ(b.s.softShot, kFalse);
}

TEST(NetShot, TakenWhileUpIsHeldBeforeTheBlock) {
    RallyBench b = atTheNet();
    b.s.upHeld = kTrue;
    b.s.racketLift = -30;  // Up keeps it there
    b.s.blockTilt = 0.5f;
    b.s.shuttleX = 470;
    b.s.shuttleY = 380;  // inside the block rectangle as well
    b.tick();
    ASSERT_TRUE(launched(b));
    EXPECT_EQ(b.s.netShot, kTrue);
    EXPECT_EQ(b.s.blockTilt, 0.5f);
}

// The block: the racket held out beside the figure, moved by Up or Down
// before the zones are tested.
struct BlockCase {
    const char* name;
    Flag up, down;
    int16_t liftBefore;
    double sx, sy;
    bool hit;
    float tilt, speed;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class Block : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Block, LaunchesFromItsRectangle) {
    const BlockCase& c = GetParam();
    RallyBench b = readyToHit();
    b.s.upHeld = c.up;
    b.s.downHeld = c.down;
    b.s.racketLift = c.liftBefore;
    b.s.shuttleX = static_cast<float>(c.sx);
    b.s.shuttleY = static_cast<float>(c.sy);
    b.tick();
    EXPECT_EQ(launched(b), c.hit);
    if (!c.hit) return;
    EXPECT_EQ(b.s.netShot, kTrue);
    EXPECT_EQ(b.s.blockTilt, c.tilt);
    EXPECT_EQ(b.s.launchSpeed, c.speed);
    EXPECT_EQ(b.s.launchAngle, b.s.netAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Block,
    ::testing::Values(
        // Up from 0 lifts it to -5 in this tick: the rectangle is y 395 to 420.
        BlockCase{"UpInside", -1, 0, 0, 590, 405, true, static_cast<float>(1.0 / 15 + 0.1), 90},
        BlockCase{"UpTopEdge", -1, 0, 0, 590, 395, false, 0, 0},
        BlockCase{"UpBottomEdge", -1, 0, 0, 590, 420, false, 0, 0},
        BlockCase{"LeftEdge", -1, 0, 0, 575, 400, false, 0, 0},
        BlockCase{"RightEdge", -1, 0, 0, 600, 400, false, 0, 0},
        BlockCase{"HighAboveTheNetTop", -1, 0, -30, 590, 380, true, 0.125f, 100},
        BlockCase{"LowAtFullDown", 0, -1, 30, 590, 440, true, 0.125f, 90},
        // Both held: Up wins.
        BlockCase{"BothHeldUpWins", -1, -1, 0, 590, 396, true, static_cast<float>(1.0 / 15 + 0.1), 100}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(Block, HeldOnWhileTheNetShotFliesOnlyTiltsAgain) {
    RallyBench b = readyToHit();
    b.s.netShot = kTrue;
    b.s.blockTilt = 0.5f;
    b.s.downHeld = kTrue;
    b.s.racketLift = 30;
    b.s.shuttleX = 590;
    b.s.shuttleY = 440;
    b.tick();
    EXPECT_FALSE(launched(b));
    EXPECT_EQ(b.s.netShot, kTrue);
    EXPECT_EQ(b.s.blockTilt, 0.125f);
}

TEST(Block, NeverWhileTheShuttleFliesAwayOrAnUnderhandSwingIsArmed) {
    for (int variant = 0; variant < 2; ++variant) {
        RallyBench b = readyToHit();
        b.s.upHeld = kTrue;
        b.s.racketLift = -30;
        b.s.shuttleX = 590;
        b.s.shuttleY = 380;
        if (variant == 0) {
            b.s.playerHitLast = kTrue;
            b.s.knockTrack = kTrue;  // keep the computer out of it
        } else {
            b.s.underArmed = kTrue;  // a missed underhand swing, long past its zone
            b.s.swingStep = -30;
        }
        b.tick();
        EXPECT_TRUE(b.tk.cues().empty()) << variant;
        EXPECT_EQ(b.s.netShot, kFalse) << variant;
    }
}

TEST(Underhand, LaunchesAtOnceAndLeavesTheOverheadRecordAlone) {
    RallyBench b = readyToHit();
    b.s.underArmed = kTrue;
    b.s.swingArmed = kTrue;  // armed before C was pressed
    b.s.softShot = kTrue;
    b.s.lowHit = kTrue;
    b.s.swingStep = -10;
    b.s.shuttleX = static_cast<float>(kHeadX - 10);
    b.s.shuttleY = kHeadY + 10;
    b.tick();
    ASSERT_TRUE(launched(b));
    EXPECT_EQ(b.s.underShot, kTrue);
    EXPECT_EQ(b.s.underArmed, kFalse);
    EXPECT_EQ(b.s.launchSpeed, 100.0f);
    EXPECT_EQ(b.s.softShot, kTrue);
    EXPECT_EQ(b.s.swingArmed, kTrue);
    EXPECT_EQ(b.s.lowHit, kTrue);
    EXPECT_EQ(b.s.netShot, kFalse);
    EXPECT_EQ(b.s.hitSwingStep, -11.0f);
    EXPECT_TRUE(b.s.hitStepAngle.isSingle);
    EXPECT_EQ(b.s.hitStepAngle.value, static_cast<double>(static_cast<float>(10 * 3.14 / 180)));
}

// Walking left adds 10 per unit of speed to the shot, walking right takes it off.
TEST(ShotSpeed, FollowsTheWalkAndTheKindOfShot) {
    struct Case {
        float leftSpeed, rightSpeed;
        float overhead, soft, lowBlock;
    } cases[] = {{0, 0, 100, 80, 90}, {-2, 0, 120, 100, 110}, {0, 3, 70, 50, 60}};
    for (const auto& c : cases) {
        auto shoot = [&](bool soft, bool block) {
            RallyBench b = readyToHit();
            b.s.leftSpeed = c.leftSpeed;
            b.s.rightSpeed = c.rightSpeed;
            b.s.softShot = soft ? kTrue : kFalse;
            if (block) {
                b.s.downHeld = kTrue;
                b.s.racketLift = 30;
                b.s.shuttleX = 590;
                b.s.shuttleY = 440;
            } else {
                b.s.swingArmed = kTrue;
                b.s.swingStep = 8;
                b.s.shuttleX = static_cast<float>(kHeadX);
                b.s.shuttleY = kHeadY - 10;
            }
            b.tick();
            EXPECT_TRUE(launched(b));
            EXPECT_EQ(b.s.softShot, kFalse);
            return b.s.launchSpeed;
        };
        EXPECT_EQ(shoot(false, false), c.overhead) << c.leftSpeed << "/" << c.rightSpeed;
        EXPECT_EQ(shoot(true, false), c.soft) << c.leftSpeed << "/" << c.rightSpeed;
        EXPECT_EQ(shoot(true, true), c.lowBlock) << c.leftSpeed << "/" << c.rightSpeed;
    }
}

// Zones 1 to 5 do not ask who hit last: an armed swing launches the player's
// own serve afresh.
TEST(HitZone, ArmedSwingHitsTheShuttleFlyingAway) {
    RallyBench b = readyToHit();
    b.s.playerHitLast = kTrue;
    b.s.swingArmed = kTrue;
    b.s.swingStep = 8;
    b.s.shuttleX = static_cast<float>(kHeadX);
    b.s.shuttleY = kHeadY - 10;
    b.tick();
    ASSERT_EQ(b.cueNames(), std::vector<std::string>{"shot.wav"});
    EXPECT_EQ(b.s.launchX, static_cast<float>(kHeadX));
    EXPECT_EQ(b.s.lowHit, kFalse);
}

}  // namespace
}  // namespace plumetta
