#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/rally_bench.h"

namespace plumetta {
namespace {

using testing::RallyBench;

// The flight alone, one tick at a time: the flight time grows as the first
// block of every tick makes it, then the shuttle moves.
void flyOneTick(RallyBench& b) {
    b.s.flightTime = static_cast<float>(static_cast<double>(b.s.flightTime) + 0.2);
    moveShuttle(b.s, b.tk);
}

struct Where {
    int tick;
    double x, y;
};

struct FlightCase {
    const char* name;
    std::function<void(RallyBench&)> setUp;
    std::vector<Where> path;  // to three decimals
    int xFixedFrom;           // x never changes from this tick on (0: not checked)
    int landsAt;              // the first tick that leaves it below the floor line
    double landX, landY;      // where it is in that tick (NAN: not checked)
    int netAt;                // the tick the net catches it (0: never)
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

// NAN stands for a coordinate the case does not fix.
void expectNear(double actual, double expected, int tick) {
    if (!std::isnan(expected)) {
        EXPECT_NEAR(actual, expected, 0.0005) << "tick " << tick;
    }
}

class Flight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(Flight, FollowsItsCurveToTheLanding) {
    const FlightCase& c = GetParam();
    RallyBench b;
    c.setUp(b);
    std::vector<float> xs{b.s.shuttleX};
    size_t next = 0;
    int landedAt = 0;
    for (int tick = 1; tick <= 200 && !landedAt; ++tick) {
        const size_t cuesBefore = b.tk.cues().size();
        flyOneTick(b);
        xs.push_back(b.s.shuttleX);
        const bool netCue = b.tk.cues().size() > cuesBefore;
        EXPECT_EQ(netCue, tick == c.netAt) << "tick " << tick;
        if (netCue) {
            EXPECT_EQ(b.tk.cues().back().name, "net.wav");
            EXPECT_EQ(b.tk.cues().back().flags, 0x13u);
            EXPECT_EQ(b.s.shuttleY, 460.0f);
        }
        if (next < c.path.size() && c.path[next].tick == tick) {
            expectNear(b.s.shuttleX, c.path[next].x, tick);
            expectNear(b.s.shuttleY, c.path[next].y, tick);
            ++next;
        }
        if (b.s.shuttleY > 450.0f) landedAt = tick;
    }
    EXPECT_EQ(next, c.path.size()) << "checkpoints past the landing";
    EXPECT_EQ(landedAt, c.landsAt);
    expectNear(b.s.shuttleX, c.landX, landedAt);
    expectNear(b.s.shuttleY, c.landY, landedAt);
    if (c.xFixedFrom > 1) {
        EXPECT_NE(xs[c.xFixedFrom - 1], xs[c.xFixedFrom - 2]);
        for (size_t k = c.xFixedFrom; k < xs.size(); ++k) EXPECT_EQ(xs[k], xs[c.xFixedFrom - 1]) << "tick " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Flight,
    ::testing::Values(
        // Every landing won by the player sets this serve up: 0.8 held as a
        // double, so the direction is exactly 0.8 + 1.57.
        FlightCase{"PlayerServe",
                   [](RallyBench& b) { b.playerServe(); },
                   {{1, 585.784, 346.250},
                    {2, 571.808, 332.893},
                    {3, 558.072, 319.927},
                    {5, 531.320, 295.172},
                    {10, 468.640, 240.144},
                    {20, 361.280, 159.489},
                    {40, 218.559, 115.778},
                    {60, 171.839, 228.866},
                    {61, 172.023, 238.637},
                    {62, 172.447, 248.799},
                    {63, 172.447, 259.354}},
                   63, 78, 172.447, 464.710, 0},
        FlightCase{"ComputerServe",
                   [](RallyBench& b) { b.launch(200, 360, 100, 0.8f, kFalse); },
                   {{1, 213.814, 345.849}, {2, 227.388, 332.090}, {3, 240.722, 318.723}, {58, 604.500, NAN},
                    {60, 604.048, NAN}},
                   61, 80, 604.048, 466.629, 0},
        FlightCase{"FlatShotCaughtOnTheComputersSide",
                   [](RallyBench& b) { b.launch(220, 380, 75, 0.0146018f, kFalse); },
                   {{10, 357.984, 397.410}, {11, 370.462, 401.307}, {12, 382.701, 460}},
                   0, 12, 382.701, 460, 12},
        FlightCase{"LevelShotCaughtOnThePlayersSide",
                   [](RallyBench& b) { b.launch(220, 380, 90, 0.0f, kFalse); },
                   {{10, 388.000, 399.600}, {11, 403.480, 460}},
                   0, 11, 403.480, 460, 11},
        FlightCase{"MatchStartFromTheFloorLine",
                   [](RallyBench& b) { b.launch(200, 450, 80, 0.5f, kFalse); },
                   {{1, 213.921, 442.525}},
                   0, 40, 569.653, NAN, 0},
        FlightCase{"FloorLineLaunchTooFlatLandsAtOnce",
                   [](RallyBench& b) { b.launch(200, 450, 80, 0.0122f, kFalse); },
                   {{1, NAN, 450.001}},
                   0, 1, NAN, NAN, 0},
        // As the window loads: speed 0 from (0, 0), the computer's case.
        FlightCase{"LoadState",
                   [](RallyBench& b) { b.launch(0, 0, 0, 0.0f, kFalse); },
                   {{1, -0.120, 0.196}, {2, -0.480, 0.784}, {3, -0.480, 1.764}},
                   3, 48, -0.480, 451.584, 0}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

TEST(Flight, FloorLineLaunchJustSteepEnoughFliesOn) {
    RallyBench b;
    b.launch(200, 450, 80, 0.0123f, kFalse);
    flyOneTick(b);
    EXPECT_NEAR(b.s.shuttleY, 449.999, 0.0005);
    // On the floor line or above it the shuttle is still in flight.
    b.s.shuttleY = 450;
    const float x = b.s.shuttleX;
    flyOneTick(b);
    EXPECT_NE(b.s.shuttleX, x);
}

TEST(Flight, BelowTheFloorLineNothingMoves) {
    RallyBench b;
    b.launch(300, 300, 100, 0.8f, kFalse);
    b.s.shuttleY = 450.00003f;
    b.s.flightTime = 1;
    moveShuttle(b.s, b.tk);
    EXPECT_EQ(b.s.shuttleX, 300.0f);
    EXPECT_EQ(b.s.shuttleY, 450.00003f);
}

// The net has no lower bound, and a shot launched at the net is caught in the
// tick of the hit, at its launch point.
TEST(Flight, NetCatchesAPlayersShotAtItsLaunchPoint) {
    RallyBench b;
    b.launch(410, 420, 100, 0.3f, kTrue);
    b.s.netShot = kTrue;
    b.s.lowHit = kTrue;
    moveShuttle(b.s, b.tk);  // flight time 0, as in the tick of a hit
    EXPECT_EQ(b.s.shuttleX, 410.0f);
    EXPECT_EQ(b.s.shuttleY, 460.0f);
    ASSERT_EQ(b.tk.cues().size(), 1u);
    EXPECT_EQ(b.tk.cues()[0].name, "net.wav");
    // 20 px away, or level with the top of the net, it flies on.
    for (auto [x, y] : {std::pair{420.0f, 420.0f}, std::pair{410.0f, 400.0f}}) {
        RallyBench c;
        c.launch(x, y, 100, 0.3f, kTrue);
        c.s.netShot = kTrue;
        moveShuttle(c.s, c.tk);
        EXPECT_EQ(c.s.shuttleY, y) << x << "," << y;
        EXPECT_TRUE(c.tk.cues().empty());
    }
}

// The direction of each of the player's shots, to the last bit: the flight
// is followed up to its landing, at most 40 ticks, against the curve of the expected direction.
struct ShotCase {
    const char* name;
    std::function<void(MatchState&)> setUp;
    double phi;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class PlayerShotDirection : public ::testing::TestWithParam<ShotCase> {};

TEST_P(PlayerShotDirection, TakesItsAngleFromTheShot) {
    RallyBench b;
    b.launch(600, 300, 100, 0.25f, kTrue);
    GetParam().setUp(b.s);
    const double v = 100, phi = GetParam().phi;
    float x = 600;
    for (int tick = 1; tick <= 40 && b.s.shuttleY <= 450; ++tick) {
        flyOneTick(b);
        const double t = b.s.flightTime;
        const float y = static_cast<float>(300 - v * std::sin(phi) * t + 4.9 * (t * t));
        const double now = v * std::cos(phi) * t + 3 * (t * t);
        const double before = v * std::cos(phi) * (t - 1) + 3 * ((t - 1) * (t - 1));
        if (now < before) x = static_cast<float>(600 + now);
        ASSERT_EQ(b.s.shuttleY, y) << "tick " << tick;
        ASSERT_EQ(b.s.shuttleX, x) << "tick " << tick;
    }
}

const float kStep = static_cast<float>(10 * 3.14 / 180);

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerShotDirection,
    ::testing::Values(
        // After a landing the step angle is the double 0.8: exactly 2.37.
        ShotCase{"PlayerServe",
                 [](MatchState& s) {
                     s.hitSwingStep = 1;
                     s.hitStepAngle = SingleOrDouble::precise(0.8);
                 },
                 0.8 + 1.57},
        ShotCase{"NetShotAboveTheNet",
                 [](MatchState& s) {
                     s.netShot = kTrue;
                     s.blockTilt = 0.2f;
                 },
                 (3.14 + 0.25f) - 0.2f},
        ShotCase{"NetShotBelowTheNet",
                 [](MatchState& s) {
                     s.netShot = kTrue;
                     s.lowHit = kTrue;
                     s.blockTilt = 0.125f;
                 },
                 (3.14 - 0.25f) - 0.125f},
        // netShot is tested before underShot.
        ShotCase{"NetShotWinsOverUnderhand",
                 [](MatchState& s) {
                     s.netShot = kTrue;
                     s.underShot = kTrue;
                 },
                 3.14 + 0.25f},
        ShotCase{"Underhand",
                 [](MatchState& s) {
                     s.underShot = kTrue;
                     s.hitSwingStep = -12;
                     s.hitStepAngle = SingleOrDouble::single(kStep);
                 },
                 static_cast<double>(static_cast<float>(-12.0 * kStep)) - 1.57},
        // The product with a single step angle is rounded to single before
        // the quarter turn is added: step 9 flies nearly level.
        ShotCase{"OverheadStep9",
                 [](MatchState& s) {
                     s.hitSwingStep = 9;
                     s.hitStepAngle = SingleOrDouble::single(kStep);
                 },
                 static_cast<double>(static_cast<float>(9.0 * kStep)) + 1.57},
        ShotCase{"OverheadStep18",
                 [](MatchState& s) {
                     s.hitSwingStep = 18;
                     s.hitStepAngle = SingleOrDouble::single(kStep);
                 },
                 static_cast<double>(static_cast<float>(18.0 * kStep)) + 1.57}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

TEST(PlayerShotDirection, OverheadAnglesAtSteps9And18) {
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<double>(static_cast<float>(9.0 * kStep)) + 1.57), 3.1399999f);
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<double>(static_cast<float>(18.0 * kStep)) + 1.57), 4.7099999f);
}

}  // namespace
}  // namespace plumetta
