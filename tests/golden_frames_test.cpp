// The frames of the recorded replays: one hash of the court for every
// refresh, as the screen would show it. A change to the drawing that is not
// meant to alter a pixel keeps every line; one that is meant to records them
// anew, by running this test with PLUMETTA_RECORD_FRAMES=1, and says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "toolkit/headless/script.h"

namespace plumetta {
namespace {

// FNV-1a over the pixels, row by row.
uint64_t hashSurface(const PixelSurface& s) {
    uint64_t h = 14695981039346656037ull;
    const uint32_t* p = s.data();
    const size_t n = static_cast<size_t>(s.width()) * s.height();
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

std::vector<std::string> framesOf(const std::string& scriptPath) {
    std::ifstream in(scriptPath);
    std::vector<ScriptEvent> events;
    ScriptError error;
    EXPECT_TRUE(parseScript(in, events, error)) << scriptPath << ":" << error.line << ": " << error.message;
    testing::HeadlessGame game;
    game.tk.addEvents(events);
    std::vector<std::string> frames;
    const PixelSurface& court = game.tk.surface(SurfaceId::picMain);
    game.tk.onCourtRefresh = [&] {
        char line[64];
        std::snprintf(line, sizeof line, "%ld %016llx", game.tk.yieldNumber(),
                      static_cast<unsigned long long>(hashSurface(court)));
        frames.emplace_back(line);
    };
    game.tk.run();
    return frames;
}

class GoldenFrames : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenFrames, EveryRefreshShowsTheRecordedCourt) {
    const std::string base = std::string(PLUMETTA_TEST_DATA) + "/replays/" + GetParam();
    const std::vector<std::string> frames = framesOf(base + ".script");
    if (const char* record = std::getenv("PLUMETTA_RECORD_FRAMES"); record && *record == '1') {
        std::ofstream out(base + ".frames");
        for (const auto& f : frames) out << f << '\n';
        GTEST_SKIP() << "recorded " << frames.size() << " frames";
    }
    std::ifstream in(base + ".frames");
    ASSERT_TRUE(in) << "missing " << base << ".frames";
    std::vector<std::string> want;
    for (std::string l; std::getline(in, l);) want.push_back(l);
    for (size_t i = 0; i < std::min(want.size(), frames.size()); ++i)
        ASSERT_EQ(frames[i], want[i]) << "refresh " << i + 1 << " (yield, hash)";
    EXPECT_EQ(frames.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenFrames, ::testing::Values("match_without_input", "strokes", "drills"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace plumetta
