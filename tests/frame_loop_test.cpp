#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "court/frame_loop.h"
#include "tests/support/entry_counting.h"
#include "tests/support/game_fixture.h"

namespace plumetta {
namespace {

// Logs the platform calls a pass makes, in order.
class RecordingToolkit : public HeadlessToolkit {
public:
    std::vector<std::string> log;
    std::function<int16_t()> onYield = [] { return int16_t{1}; };

    void bitBlt(SurfaceId dst, int32_t x, int32_t y, int32_t w, int32_t h, SurfaceId src, int32_t sx,
                int32_t sy, RasterOp op) override {
        log.push_back(w == 933 ? "entry-copy" : "blit");
        HeadlessToolkit::bitBlt(dst, x, y, w, h, src, sx, sy, op);
    }
    void setPenWidth(SurfaceId s, int16_t w) override {
        log.push_back("pen" + std::to_string(w));
        HeadlessToolkit::setPenWidth(s, w);
    }
    void line(SurfaceId s, float x1, float y1, float x2, float y2) override {
        log.push_back("line");
        HeadlessToolkit::line(s, x1, y1, x2, y2);
    }
    void point(SurfaceId s, float x, float y) override {
        log.push_back("point");
        HeadlessToolkit::point(s, x, y);
    }
    void refresh(SurfaceId s) override { log.push_back("refresh"); HeadlessToolkit::refresh(s); }
    void refreshWindow() override { log.push_back("refreshWindow"); }
    void sleep(int ms) override { log.push_back("sleep" + std::to_string(ms)); }
    int16_t yieldEvents() override {
        log.push_back("yield");
        return onYield();
    }
};

MatchState loadedState(Toolkit& tk) {
    MatchState s;
    s.swingOrCell = 70;
    s.swingAndCell = 30;
    s.playerX = 600;
    s.playerY = 400;
    s.cpuX = 200;
    s.cpuY = 400;
    s.shuttleX = static_cast<float>(tk.width(SurfaceId::picMain) / 2 + 70);
    return s;
}

TEST(FrameLoop, PassOrderAndTheClosedWindowWayOut) {
    RecordingToolkit tk;
    MatchState s = loadedState(tk);
    int yields = 0;
    tk.onYield = [&] { return static_cast<int16_t>(++yields < 2 ? 1 : 0); };
    runFrameLoop(s, tk);
    // One entry copy, then two passes; the second yield reports no window.
    const std::vector<std::string> pass = {
        "pen1", "line", "line",  // net, floor line (no racket at swing step 0)
        "pen5", "point",         // shuttle
        "blit", "blit", "blit", "blit",  // both figures, mask then colours
        "refresh",
        "blit", "blit", "blit",  // erase figures and shuttle
        "refreshWindow", "sleep60", "yield"};
    std::vector<std::string> expected = {"entry-copy"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(tk.log, expected);
}

TEST(FrameLoop, ScoreOfElevenEndsAfterTheSleepWithoutYielding) {
    RecordingToolkit tk;
    MatchState s = loadedState(tk);
    tk.onYield = [&] {
        s.cpuScore = 11;  // as a rally tick ending the match would leave it
        return int16_t{1};
    };
    runFrameLoop(s, tk);
    // Two passes: the one before the tick, and the one that shows its result.
    EXPECT_EQ(std::count(tk.log.begin(), tk.log.end(), "refresh"), 2);
    EXPECT_EQ(std::count(tk.log.begin(), tk.log.end(), "yield"), 1);
    EXPECT_EQ(tk.log.back(), "sleep60");

    // Entered with a score already at 11: entry copy, one pass, no yield.
    tk.log.clear();
    runFrameLoop(s, tk);
    EXPECT_EQ(tk.log.front(), "entry-copy");
    EXPECT_EQ(std::count(tk.log.begin(), tk.log.end(), "refresh"), 1);
    EXPECT_EQ(std::count(tk.log.begin(), tk.log.end(), "yield"), 0);
}

TEST(FrameLoop, RacketHeadFromTheSwingCount) {
    struct Case {
        float stepAngle, swingStep;
        double headX;
        float headY;
        double tolerance;
    };
    const float step = static_cast<float>(10 * 3.14 / 180);
    const Case cases[] = {
        {0.0f, 9.0f, 630.0, 400.0f, 0.0},  // before the first rally tick
        {step, 0.0f, 630.0, 400.0f, 0.0},
        {step, 9.0f, 600.02389, 370.0f, 5e-6},
        {step, -10.0f, 594.82, 429.55f, 5e-3},
    };
    for (const auto& c : cases) {
        HeadlessToolkit tk;
        MatchState s = loadedState(tk);
        s.stepAngle = c.stepAngle;
        s.swingStep = c.swingStep;
        int16_t cellStep = 0;
        drawPass(s, tk, cellStep);
        EXPECT_NEAR(s.racketHeadX, c.headX, c.tolerance) << c.swingStep;
        EXPECT_NEAR(s.racketHeadY, c.headY, c.tolerance) << c.swingStep;
    }
    // The head keeps double precision: rounded to single it would read 600.02386.
    HeadlessToolkit tk;
    MatchState s = loadedState(tk);
    s.stepAngle = step;
    s.swingStep = 9;
    int16_t cellStep = 0;
    drawPass(s, tk, cellStep);
    EXPECT_NE(s.racketHeadX, static_cast<double>(static_cast<float>(s.racketHeadX)));
}

TEST(FrameLoop, TicksOfTimer1WhileTheLoopRunsAreDropped) {
    testing::EntryCounting<HeadlessToolkit> tk;
    Form1 form(tk);
    tk.attach(form);
    tk.setYieldLimit(50);
    // Timer1 ticks at every yield; only the first enters the loop, and one
    // pass runs before each of the yields 2 to 51 (the last finds the limit).
    tk.run();
    EXPECT_EQ(tk.entries, 1);
    EXPECT_EQ(tk.courtRefreshes(), 50);
    EXPECT_EQ(tk.sleptMs(), 50 * 60);
    EXPECT_FALSE(form.frameLoopRunning());
}

TEST(FrameLoop, ClosingTheWindowDuringAYieldEndsTheRun) {
    testing::HeadlessGame game;
    game.tk.closeAt(10);
    game.tk.run();
    EXPECT_TRUE(game.tk.closed());
    EXPECT_EQ(game.tk.yieldNumber(), 10);
    // Passes ran for yields 1 to 9 (yield 1 entered the loop); none after the close.
    EXPECT_EQ(game.tk.courtRefreshes(), 9);
    EXPECT_EQ(game.tk.ticks(), 8);
    EXPECT_FALSE(game.form.frameLoopRunning());
}

}  // namespace
}  // namespace plumetta
