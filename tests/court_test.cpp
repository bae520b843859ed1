#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>
#include <set>
#include <utility>

#include "court/figures.h"
#include "court/frame_loop.h"
#include "court/racket.h"
#include "tests/support/game_fixture.h"
#include "window/commands.h"
#include "window/keys.h"

namespace plumetta {
namespace {

// A background whose every pixel differs from its neighbours, so that a
// rectangle restored from the wrong place cannot pass for the right one.
void paintNoise(PixelSurface& back) {
    std::mt19937 rng(7);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) back.setPixel(x, y, (rng() & 0xFFFFFF) | 0x010101);
}

// The court as every pass must leave it: the background with the net and
// the floor line.
PixelSurface backgroundWithCourtLines(const PixelSurface& back) {
    PixelSurface court(800, 500, 0);
    PixelSurface::blit(court, 0, 0, 800, 500, back, 0, 0, RasterOp::SrcCopy);
    court.line(400, 400, 400, 450);
    court.line(0, 450, 800, 450);
    return court;
}

// An erase that crosses a court line restores the background there; the
// next pass draws the line again.
bool cutCourtLine(const PixelSurface& court, const PixelSurface& back, int x, int y) {
    const bool onCourtLine = (x == 400 && y >= 400 && y <= 450) || y == 450;
    return onCourtLine && court.pixel(x, y) == back.pixel(x, y);
}

// Checks, at every yield, that the retained court holds the background with
// the court lines and nothing else, but for stray pixels of an arm drawn in
// an earlier pass (the erase leaves a pixel or two of the arm at two steps)
// and for gaps in the court lines where an erase crossed them.
class CheckingToolkit : public HeadlessToolkit {
public:
    CheckingToolkit() : reference_((paintNoise(surface(SurfaceId::picBack)),
                                    backgroundWithCourtLines(surface(SurfaceId::picBack)))) {}

    void line(SurfaceId s, float x1, float y1, float x2, float y2) override {
        HeadlessToolkit::line(s, x1, y1, x2, y2);
        // Remember the pixels of every arm (the only lines that do not start on the court's lines).
        if (!(x1 == 400 && x2 == 400) && !(y1 == 450 && y2 == 450)) {
            scratch_.fill(0xFFFFFF);
            scratch_.line(x1, y1, x2, y2);
            const int left = std::max(0, toPixel(std::min(x1, x2)) - 1);
            const int right = std::min(799, toPixel(std::max(x1, x2)) + 1);
            const int top = std::max(0, toPixel(std::min(y1, y2)) - 1);
            const int bottom = std::min(499, toPixel(std::max(y1, y2)) + 1);
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    if (scratch_.pixel(x, y) == 0) armPixels_.insert({x, y});
        }
    }

    int16_t yieldEvents() override {
        // From the first pass on; before it the court shows its plain colour.
        if (checkedPasses_ >= 0 && courtRefreshes() > 0) check();
        return HeadlessToolkit::yieldEvents();
    }

    void startChecking() { checkedPasses_ = 0; }
    long checkedPasses() const { return checkedPasses_; }
    long strayArmPixels() const { return strayArmPixels_; }
    long wrongPixels() const { return wrongPixels_; }

private:
    void check() {
        const PixelSurface& court = surface(SurfaceId::picMain);
        long stray = 0;
        for (int y = 0; y < 500; ++y) {
            const uint32_t* row = court.data() + y * 800;
            if (std::equal(row, row + 800, reference_.data() + y * 800)) continue;
            for (int x = 0; x < 800; ++x) {
                if (court.pixel(x, y) == reference_.pixel(x, y)) continue;
                if (cutCourtLine(court, surface(SurfaceId::picBack), x, y)) continue;
                if (court.pixel(x, y) == 0 && armPixels_.count({x, y})) {
                    ++stray;
                } else if (wrongPixels_++ < 5) {
                    ADD_FAILURE() << "pass " << checkedPasses_ << ": court pixel (" << x << ", " << y << ") is "
                                  << std::hex << court.pixel(x, y) << ", background " << reference_.pixel(x, y);
                }
            }
        }
        strayArmPixels_ = std::max(strayArmPixels_, stray);
        ++checkedPasses_;
    }

    PixelSurface reference_;
    PixelSurface scratch_{800, 500, 0xFFFFFF};
    std::set<std::pair<int, int>> armPixels_;
    long checkedPasses_ = -1;
    long strayArmPixels_ = 0;
    long wrongPixels_ = 0;
};

TEST(Court, EveryPassErasesWhatItDrew) {
    CheckingToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    tk.startChecking();
    // A long scripted match: swings of all three kinds, blocks high and low,
    // walking both ways and off the right edge, and restarts.
    std::mt19937 rng(2024);
    const int16_t keys[] = {key::kZ, key::kX, key::kC, key::kUp, key::kDown, key::kLeft, key::kRight};
    long yield = 3;
    while (yield < 6000) {
        const int16_t k = keys[rng() % 7];
        const long hold = 1 + static_cast<long>(rng() % (k == key::kRight ? 60 : 25));
        tk.keyDownAt(yield, k);
        tk.keyUpAt(yield + hold, k);
        yield += hold + static_cast<long>(rng() % 6);
        if (rng() % 400 == 0) tk.menuAt(yield, MenuItemId::play0);
    }
    tk.setYieldLimit(6200);
    tk.run();
    EXPECT_GT(tk.checkedPasses(), 1000);
    EXPECT_EQ(tk.wrongPixels(), 0);
    EXPECT_LT(tk.strayArmPixels(), 40);
}

// The x corners of the swing poses, as offsets from the racket head, with
// the swing steps that show each pose.
struct SwingPose {
    RacketPose pose;
    int from, to;
    std::vector<double> corners;
};

// The player positions, from the first one out of the net stance to beyond
// the right edge, at which the corner lies a hair off a half pixel: its
// single is the half, its double is not. For each pixel n they are the
// singles of px around n + 0.5 - corner - reach.
std::vector<float> tiedPositions(double reach, double corner) {
    std::vector<float> out;
    for (int n = 480; n < 900; ++n) {
        const double half = n + 0.5;
        float px = static_cast<float>(half - corner - reach);
        for (int i = 0; i < 8; ++i) px = std::nextafter(px, 0.0f);
        for (int i = 0; i < 17; ++i, px = std::nextafter(px, 1e9f)) {
            const double at = (static_cast<double>(px) + reach) + corner;
            if (static_cast<float>(at) == static_cast<float>(half) && at != half && px >= 500) out.push_back(px);
        }
    }
    return out;
}

// A racket head whose corner is a hair off a half pixel in double has a
// single exactly on the half: the box is drawn from the single and erased
// from the double, each rounded half to even. Every such position of every
// swing pose is tried; a pass at each must leave the court as it found it.
TEST(Court, RacketOnAHalfPixelTieIsErasedWithItsBox) {
    HeadlessToolkit tk;
    paintNoise(tk.surface(SurfaceId::picBack));
    const PixelSurface& back = tk.surface(SurfaceId::picBack);
    const PixelSurface reference = backgroundWithCourtLines(back);
    PixelSurface& court = tk.surface(SurfaceId::picMain);
    PixelSurface::blit(court, 0, 0, 800, 500, reference, 0, 0, RasterOp::SrcCopy);

    // Whether the pass left anything around the player but cut court lines
    // and, at steps 5 and 13, a pixel or two of the arm; then the court is
    // made whole again for the next position.
    auto leftSomething = [&](float px, int step) {
        const int x0 = std::max(0, toPixel(px) - 90), x1 = std::min(800, toPixel(px) + 100);
        if (x0 >= x1) return false;  // wholly beyond the right edge
        int strayArm = 0;
        bool wrong = false;
        for (int y = 330; y < 460; ++y) {
            const uint32_t* row = court.data() + y * 800;
            if (std::equal(row + x0, row + x1, reference.data() + y * 800 + x0)) continue;
            for (int x = x0; x < x1; ++x) {
                const uint32_t got = court.pixel(x, y);
                if (got == reference.pixel(x, y) || cutCourtLine(court, back, x, y)) continue;
                if (got == 0 && (step == 5 || step == 13) && ++strayArm <= 2) continue;
                wrong = true;
            }
        }
        PixelSurface::blit(court, x0, 330, x1 - x0, 130, reference, x0, 330, RasterOp::SrcCopy);
        return wrong;
    };

    const float stepAngle = static_cast<float>(10 * 3.14 / 180);
    const SwingPose poses[] = {
        {RacketPose::Underhand, -18, -10, {-50, 0}},
        {RacketPose::Back, 1, 4, {0, 50}},
        {RacketPose::Overhead, 5, 13, {-25, 0, 25}},
        {RacketPose::Front, 14, 18, {-50, 0}},
    };
    long ties = 0, faults = 0;
    for (const SwingPose& pose : poses) {
        for (int step = pose.from; step <= pose.to; ++step) {
            const double reach = 30.0 * std::cos(static_cast<double>(stepAngle) * step);
            for (double corner : pose.corners) {
                for (float px : tiedPositions(reach, corner)) {
                    ++ties;
                    MatchState s{};
                    initMatch(s, tk);
                    s.stepAngle = stepAngle;
                    s.swingStep = static_cast<float>(step);
                    s.playerX = px;
                    s.shuttleX = 100;
                    s.shuttleY = 100;
                    int16_t cellStep = 0;
                    drawPass(s, tk, cellStep);
                    ASSERT_EQ(racketPose(s, tk), pose.pose) << "step " << step;
                    if (leftSomething(px, step) && faults++ < 5)
                        ADD_FAILURE() << "px " << std::setprecision(9) << px << " step " << step << " corner "
                                      << corner << ": the pass left racket pixels on the court";
                }
            }
        }
    }
    EXPECT_EQ(faults, 0) << "of " << ties << " ties";
    EXPECT_GT(ties, 1000);
}

TEST(Court, FigureAtAHalfPixelIsDrawnAndErasedAtTheEvenNeighbour) {
    for (float x : {600.5f, 601.5f}) {
        CheckingToolkit tk;
        MatchState s;
        s.playerX = x;
        s.playerY = 400;
        s.cpuX = 200;
        s.cpuY = 400;
        s.idleOrCell = 30;
        s.idleAndCell = 10;
        // A sprite sheet whose colour cells are black all over shows exactly where the figure lands.
        tk.surface(SurfaceId::picChar).fill(0x000000);
        tk.surface(SurfaceId::picMain).fill(0x808080);
        drawFigures(s, tk);
        const int expected = x == 600.5f ? 600 : 602;
        const PixelSurface& court = tk.surface(SurfaceId::picMain);
        EXPECT_EQ(court.pixel(expected, 400), 0u);
        EXPECT_EQ(court.pixel(expected + 9, 449), 0u);
        EXPECT_EQ(court.pixel(expected - 1, 400), 0x808080u);
        EXPECT_EQ(court.pixel(expected + 10, 400), 0x808080u);
        eraseFiguresAndShuttle(s, tk);
        for (int dx = -1; dx <= 10; ++dx)
            EXPECT_EQ(court.pixel(expected + dx, 420) == 0, false) << x << " " << dx;
    }
}

TEST(Court, SwingAnimationCells) {
    // (mask, colour) of the swing cells after each pass, and whether the
    // figure still swings; the first animation after the load has four frames.
    MatchState s;
    s.swingOrCell = 70;
    s.swingAndCell = 30;
    int16_t step = 0;
    const auto passes = [&](int n) {
        std::vector<std::pair<int, int>> shown;
        for (int i = 0; i < n; ++i) {
            advanceFigureCells(s, step);
            shown.push_back(s.playerSwinging ? std::make_pair<int, int>(s.swingOrCell, s.swingAndCell)
                                             : std::make_pair<int, int>(s.idleOrCell, s.idleAndCell));
        }
        return shown;
    };
    EXPECT_EQ(passes(2), (std::vector<std::pair<int, int>>{{30, 10}, {20, 0}}));  // idle sway
    s.playerSwinging = kTrue;
    EXPECT_EQ(passes(5), (std::vector<std::pair<int, int>>{{80, 40}, {90, 50}, {100, 60}, {110, 70}, {30, 10}}));
    EXPECT_EQ(s.swingOrCell, 80);
    EXPECT_EQ(s.swingAndCell, 40);
    s.playerSwinging = kTrue;
    EXPECT_EQ(passes(4), (std::vector<std::pair<int, int>>{{90, 50}, {100, 60}, {110, 70}, {30, 10}}));
    // The computer's swing drives the shared cells too, and the wrap ends both.
    s.cpuSwinging = kTrue;
    passes(2);
    s.playerSwinging = kTrue;
    EXPECT_EQ(passes(2), (std::vector<std::pair<int, int>>{{110, 70}, {30, 10}}));
    EXPECT_EQ(s.cpuSwinging, 0);
    EXPECT_EQ(step, 0);
}

TEST(Court, RacketPoseBySwingStep) {
    HeadlessToolkit tk;
    MatchState s;
    s.playerX = 600;
    s.playerY = 400;
    s.stepAngle = static_cast<float>(10 * 3.14 / 180);
    const struct {
        int from, to;
        RacketPose pose;
    } ranges[] = {
        {-25, -19, RacketPose::None}, {-18, -5, RacketPose::Underhand}, {-4, 0, RacketPose::None},
        {1, 4, RacketPose::Back},     {5, 13, RacketPose::Overhead},    {14, 18, RacketPose::Front},
        {19, 41, RacketPose::None},
    };
    for (const auto& r : ranges)
        for (int step = r.from; step <= r.to; ++step) {
            s.swingStep = static_cast<float>(step);
            EXPECT_EQ(racketPose(s, tk), r.pose) << "step " << step;
        }
    // Before the first rally tick the step angle is 0: no swing pose at all.
    s.stepAngle = 0;
    s.swingStep = 9;
    EXPECT_EQ(racketPose(s, tk), RacketPose::None);
    // Up or Down held: the block, also in the net stance; the stance itself from x below 500.
    s.upHeld = kTrue;
    EXPECT_EQ(racketPose(s, tk), RacketPose::Block);
    s.playerX = 499.99f;
    EXPECT_EQ(racketPose(s, tk), RacketPose::Block);
    s.upHeld = kFalse;
    EXPECT_EQ(racketPose(s, tk), RacketPose::NetStance);
    s.playerX = 500;
    EXPECT_EQ(racketPose(s, tk), RacketPose::None);
}

TEST(Court, NetStanceSetsTheSwingCountTo40) {
    HeadlessToolkit tk;
    MatchState s;
    s.playerX = 450;
    s.playerY = 400;
    s.swingStep = 7;
    drawRacket(s, tk);
    EXPECT_EQ(s.swingStep, 40.0f);
    s.downHeld = kTrue;  // the block instead: the count goes on
    s.swingStep = 7;
    drawRacket(s, tk);
    EXPECT_EQ(s.swingStep, 7.0f);
}

}  // namespace
}  // namespace plumetta
