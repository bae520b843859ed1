/*
 * Runs the replay program as a child process on scripts and checks the comma-separated rows it
 * prints, then plays the recorded scripts inside the test process and checks the drawn court.
 * Short scripts go through a temporary file, recorded ones straight from the data directory;
 * either way the output comes back as one string that is split into lines and then into cells.
 * Both golden suites take the same list of run names, where NAME.script is the input and NAME.csv
 * or NAME.frames the expected result. The last test calls the script parser directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "tests/support/game_fixture.h"
#include "toolkit/headless/script.h"

namespace plumetta {
namespace {

// The exit code of the child, and its standard output and error merged into one text, so error
// messages are searched for in the same string as the rows.
struct Result {
    int status = 0;
    std::string out;
};

// The command passes through the shell unquoted: path must hold no spaces or shell characters,
// while args may hold several words, such as "--yields 4".
Result runReplayOn(const std::string& path, const std::string& args) {
    const std::string cmd = std::string(PLUMETTA_REPLAY) + " " + path + " " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    // The pipe has been read to its end before this waits for the child, so a long output cannot
    // block the child on a full pipe. pclose gives a wait status, from which the exit code has to
    // be extracted.
    r.status = WEXITSTATUS(pclose(pipe));
    return r;
}

// The checks in here are EXPECT, not ASSERT, because a fatal assertion returns without a value and
// needs a void function.
Result runReplay(const std::string& script, const std::string& args = "") {
    // A writable array, since mkstemp replaces the six X in place with the name it chose.
    char path[] = "/tmp/replay-script-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    if (fd >= 0) {
        EXPECT_EQ(write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        close(fd);
    }
    Result r = runReplayOn(path, args);
    unlink(path);
    return r;
}

// A newline at the end of the text adds no empty last element, so the size is the number of rows
// printed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(row);
    while (std::getline(in, cell, ',')) out.push_back(cell);
    // getline yields nothing after a final comma. "a,b," gives a and b in the loop and the empty
    // third cell here; without it a row with an empty last column would come out one cell short of
    // the header.
    if (!row.empty() && row.back() == ',') out.push_back("");
    return out;
}

TEST(Replay, PrintsARowAfterEveryRallyTick) {
    const Result r = runReplay("# comment\n\n3 down 37\n6 close\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto rows = lines(r.out);
    // Yield 1 enters the frame loop; ticks run in yields 2 to 5.
    ASSERT_EQ(rows.size(), 5u);
    const auto header = cells(rows[0]);
    EXPECT_EQ(header.front(), "yield");
    EXPECT_EQ(header[2], "idleOrCell");
    EXPECT_EQ(header[6], "racketHeadX");
    EXPECT_EQ(header.back(), "cues");
    // Columns near the end are addressed by their distance from the last one, so a column added in
    // the middle leaves these checks valid.
    EXPECT_EQ(header[header.size() - 8], "Label1");
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(cells(rows[i]).size(), header.size()) << rows[i];
    const auto first = cells(rows[1]);
    EXPECT_EQ(first[0], "2");
    EXPECT_EQ(first[1], "1");
    EXPECT_EQ(first[header.size() - 4], "一時休止");
    EXPECT_EQ(first[header.size() - 3], "-1");  // Timer1 enabled
}

TEST(Replay, YieldLimitEndsTheRun) {
    const Result r = runReplay("", "--yields 4");
    ASSERT_EQ(r.status, 0);
    // Yield 1 only enters the frame loop, so yields 2 to 4 give three rows below the header.
    EXPECT_EQ(lines(r.out).size(), 1u + 3u);
}

TEST(Replay, MalformedLineStopsBeforeAnythingRuns) {
    // Each message is the line number between colons as the error shows it. The first case has a
    // valid line before the bad one, so it also proves that lines are counted and that the good
    // line was not run before the bad one was found.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"1 down 37\n2 jump 4\n", ":2:"},
        {"1 down\n", ":1:"},
        {"x down 37\n", ":1:"},
        {"0 down 37\n", ":1:"},
        {"1 menu play9\n", ":1:"},
        {"1 close now\n", ":1:"},
        {"1 down 99999\n", ":1:"},
    };
    for (const auto& c : cases) {
        const Result r = runReplay(c.script);
        EXPECT_NE(r.status, 0) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("yield,tick"), std::string::npos) << "nothing may run first";
    }
}

// Recorded runs of the whole game. Any change to the simulation, however
// small, shows here as the first row and field that differ; a change that
// is meant to alter the rally records them anew with
//   replay tests/data/replays/NAME.script > tests/data/replays/NAME.csv
// and says why in its commit.
const char* const kRecordedRuns[] = {"match_without_input", "strokes", "drills"};
// The run name becomes part of the test name as well as the file name, so it must keep to letters,
// digits and underscores; googletest rejects a hyphen.
std::string runName(const ::testing::TestParamInfo<const char*>& info) { return info.param; }

class GoldenReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenReplay, PrintsTheRecordedRowsByteForByte) {
    const std::string base = std::string(PLUMETTA_TEST_DATA) + "/replays/" + GetParam();
    std::ifstream file(base + ".csv", std::ios::binary);
    ASSERT_TRUE(file) << "missing " << base << ".csv";
    const std::string golden((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The comparison below names fields by the recorded header row.
    ASSERT_FALSE(golden.empty()) << base << ".csv is empty";
    const Result r = runReplayOn(base + ".script", "");
    ASSERT_EQ(r.status, 0) << r.out;
    // The verdict is already reached here; everything below only finds the first difference to
    // report.
    if (r.out == golden) return;

    const auto want = lines(golden), got = lines(r.out);
    const auto header = cells(want.front());
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
        if (want[i] == got[i]) continue;
        const auto a = cells(want[i]), b = cells(got[i]);
        for (size_t c = 0; c < std::min(a.size(), b.size()); ++c) {
            if (a[c] != b[c]) {
                FAIL() << "line " << i + 1 << " (yield " << b[0] << "), field "
                       << (c < header.size() ? header[c] : "?") << ": recorded " << a[c] << ", now " << b[c];
            }
        }
        // Reached when the shared cells agree but one row has more of them than the other.
        FAIL() << "line " << i + 1 << ": recorded\n" << want[i] << "\nnow\n" << got[i];
    }
    // All shared lines agree, so one output is a continuation of the other, or they differ only in
    // the final newline.
    FAIL() << "recorded " << want.size() << " lines, now " << got.size();
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, ::testing::ValuesIn(kRecordedRuns), runName);

// The frames of the recorded replays: one hash of the court for every
// refresh, as the screen would show it. A change to the drawing that is not
// meant to alter a pixel keeps every line; one that is meant to records them
// anew, by running this test with PLUMETTA_RECORD_FRAMES=1, and says why.

// FNV-1a over the pixels, row by row.
uint64_t hashSurface(const PixelSurface& s) {
    uint64_t h = 14695981039346656037ull;
    const uint32_t* p = s.data();
    const size_t n = static_cast<size_t>(s.width()) * s.height();
    for (size_t i = 0; i < n; ++i) {
        // Takes in a whole 32-bit pixel per step, not a byte, so the values differ from those of a
        // bytewise FNV-1a. The multiplication is meant to wrap modulo 2^64. Changing either
        // invalidates every recorded frame.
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
    // The callback must be set before run, and it holds references to locals of this function. It
    // hashes the surface at the moment of the refresh, before later drawing can change it.
    game.tk.onCourtRefresh = [&] {
        // The longest line needs 38 characters: 20 for a 64-bit yield number with sign, a space,
        // 16 hex digits and the terminator.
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
    // Only the first character counts: unset, empty or "0" compares as usual.
    if (const char* record = std::getenv("PLUMETTA_RECORD_FRAMES"); record && *record == '1') {
        std::ofstream out(base + ".frames");
        for (const auto& f : frames) out << f << '\n';
        // Skipping leaves the test here, so a recording run is not reported as a passed
        // comparison.
        GTEST_SKIP() << "recorded " << frames.size() << " frames";
    }
    std::ifstream in(base + ".frames");
    ASSERT_TRUE(in) << "missing " << base << ".frames";
    std::vector<std::string> want;
    for (std::string l; std::getline(in, l);) want.push_back(l);
    // Without this an empty record would match a run that never refreshed the court.
    ASSERT_FALSE(want.empty()) << base << ".frames is empty";
    for (size_t i = 0; i < std::min(want.size(), frames.size()); ++i)
        ASSERT_EQ(frames[i], want[i]) << "refresh " << i + 1 << " (yield, hash)";
    EXPECT_EQ(frames.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenFrames, ::testing::ValuesIn(kRecordedRuns), runName);

// Two events share yield 1, and the list must keep them in script order, the press before the
// release.
TEST(Script, ParsesEveryKind) {
    std::istringstream in("1 down 90\n1 up 90\n2 menu menu3\n3 close\n");
    std::vector<ScriptEvent> events;
    ScriptError error;
    ASSERT_TRUE(parseScript(in, events, error)) << error.message;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::KeyDown);
    EXPECT_EQ(events[0].code, 90);
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::KeyUp);
    EXPECT_EQ(events[2].menu, MenuItemId::menu3);
    EXPECT_EQ(events[3].kind, ScriptEvent::Kind::Close);
    EXPECT_EQ(events[3].yield, 3);
}

}  // namespace
}  // namespace plumetta
