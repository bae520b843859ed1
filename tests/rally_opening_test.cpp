/*
 * Runs the blocks that open a rally tick on a bench whose state is written directly, so no earlier
 * tick is needed. They advance the counters, write the score labels and take the aims that the
 * rest of the tick relies on. Many results are compared as exact floats, because rounding is part
 * of the behaviour and builds up from tick to tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/rally_bench.h"

namespace plumetta {
namespace {

using testing::RallyBench;

TEST(Opening, SwingCounterMovesAwayFromZeroWithoutBound) {
    struct Case {
        float before, after;
    } cases[] = {{0, 1}, {-1, -2}, {-10, -11}, {40, 41}, {500, 501}};
    for (const auto& c : cases) {
        RallyBench b;
        b.s.swingStep = c.before;
        runOpeningBlocks(b.s, b.tk);
        EXPECT_EQ(b.s.swingStep, c.after) << c.before;
    }
}

TEST(Opening, FlightTimeDriftsInSinglePrecision) {
    RallyBench b;
    for (int i = 0; i < 5; ++i) runOpeningBlocks(b.s, b.tk);
    EXPECT_EQ(b.s.flightTime, 1.0f);
    for (int i = 5; i < 60; ++i) runOpeningBlocks(b.s, b.tk);
    EXPECT_NEAR(b.s.flightTime, 11.999993, 5e-7);
}

// Ten degrees is 0.174444 with 3.14 for pi and 0.174533 with M_PI, far enough apart to differ as
// floats.
TEST(Opening, StepAngleUses314ForPi) {
    RallyBench b;
    runOpeningBlocks(b.s, b.tk);
    EXPECT_EQ(b.s.stepAngle, static_cast<float>(31.4 / 180));
    EXPECT_NE(b.s.stepAngle, static_cast<float>(M_PI / 18));
    EXPECT_FLOAT_EQ(b.s.stepAngle, 0.17444444f);
}

TEST(Opening, ScoreLabelsAreBareDigits) {
    RallyBench b;
    b.s.playerScore = 11;
    b.s.cpuScore = 0;
    runOpeningBlocks(b.s, b.tk);
    EXPECT_EQ(b.tk.labelCaption(LabelId::Label1), "11");
    EXPECT_EQ(b.tk.labelCaption(LabelId::Label2), "0");
}

// The guards keep both aims from dividing by 0, each nudging the shuttle once.
TEST(Opening, GuardsNudgeTheShuttleOffTheNetLineAndOffTheComputer) {
    RallyBench b;
    b.s.shuttleX = 400;
    b.s.shuttleY = 300;
    b.s.cpuX = 250;
    runOpeningBlocks(b.s, b.tk);
    EXPECT_EQ(b.s.shuttleX, 401.0f);
    // The aim point is at 400, 380, so the shuttle is 80 px above it and, once nudged, 1 px
    // across.
    EXPECT_EQ(b.s.netAngle, static_cast<float>(std::atan(80.0)));

    // Level with the computer, as at every serve or feed of the computer.
    RallyBench c;
    c.s.shuttleX = 200;
    c.s.shuttleY = 360;
    c.s.cpuX = 200;
    runOpeningBlocks(c.s, c.tk);
    EXPECT_EQ(c.s.shuttleX, 201.0f);
    EXPECT_EQ(c.s.cpuDistance, static_cast<float>(std::sqrt(40.0 * 40 + 1)));
    EXPECT_EQ(c.s.cpuAngle, static_cast<float>(std::fabs(std::atan(40.0) - 0.8)));

    // 399 plus the first nudge lands on the computer: both guards, in turn.
    RallyBench d;
    // The net guard makes 400 into 401 and the computer's guard then makes it 402. In the reverse
    // order the shuttle would stop at 401.
    d.s.shuttleX = 400;
    d.s.cpuX = 401;
    runOpeningBlocks(d.s, d.tk);
    EXPECT_EQ(d.s.shuttleX, 402.0f);
}

TEST(Opening, AimsLevelWithTheirPointsGiveZeroAndPointEight) {
    RallyBench b;
    b.s.shuttleX = 520;
    b.s.shuttleY = 380;  // level with the aim point 20 px above the net
    runOpeningBlocks(b.s, b.tk);
    EXPECT_EQ(b.s.netAngle, 0.0f);
    b.s.shuttleY = 400;  // level with the computer's sprite origin
    runOpeningBlocks(b.s, b.tk);
    EXPECT_EQ(b.s.cpuAngle, 0.8f);
    // The shuttle's 520 less the computer's starting place of 200.
    EXPECT_EQ(b.s.cpuDistance, 320.0f);
}

// A step is 5 and the lift stays within -30 and 30. Up wins when both keys are held, so 10 becomes
// 5.
TEST(Opening, RacketHeightStepsWhileUpOrDownIsHeld) {
    struct Case {
        Flag up, down;
        int16_t before, after;
    } cases[] = {{-1, 0, 0, -5}, {-1, 0, -25, -30}, {-1, 0, -30, -30}, {0, -1, 0, 5},
                 {0, -1, 30, 30}, {-1, -1, 10, 5},  {-1, -1, -30, -30}, {0, 0, 15, 15}};
    for (const auto& c : cases) {
        RallyBench b;
        b.s.upHeld = c.up;
        b.s.downHeld = c.down;
        b.s.racketLift = c.before;
        runOpeningBlocks(b.s, b.tk);
        EXPECT_EQ(b.s.racketLift, c.after) << c.up << c.down << " " << c.before;
    }
}

}  // namespace
}  // namespace plumetta
