/*
 * Checks CuePlayer without making a sound. The fixture fills a temporary folder with tiny files,
 * and the tests ask a player over that folder for cues by name. The fake backend notes what was
 * started and counts as busy until its path is cleared, so a test decides when a cue ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "toolkit/cue_player.h"
#include "toolkit/toolkit.h"

namespace plumetta {
namespace {

// Plays a cue until the test says it has finished.
struct FakeAudio : AudioBackend {
    // Empty means silence, since playing() looks at nothing else.
    std::string current;
    std::vector<std::string> started;
    int stops = 0;
    bool playing() override { return !current.empty(); }
    void stop() override {
        ++stops;
        current.clear();
    }
    bool play(const std::string& path) override {
        // Keeps only the file name, so expectations do not depend on the temporary folder.
        started.push_back(std::filesystem::path(path).filename().string());
        current = path;
        return true;
    }
};

class CuePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("cues-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // There is no win.wav here, and MissingFilePlaysNothing depends on that.
        for (const char* name : {"shot.wav", "net.wav", "drop.wav", "lose.wav"}) std::ofstream(dir / name) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    FakeAudio audio;
};

constexpr unsigned kCue = kSndAsync | kSndNoDefault | kSndNoStop;
// Differs from kCue only in lacking kSndNoStop, which is what lets it interrupt.
constexpr unsigned kEndCue = kSndAsync | kSndNoDefault;

TEST_F(CuePlayerTest, OneCueAtATime) {
    CuePlayer player(audio, {dir.string()});
    player.request("net.wav", kCue);
    player.request("drop.wav", kCue);  // dropped: the net still sounds
    EXPECT_EQ(audio.started, std::vector<std::string>{"net.wav"});
    player.request("lose.wav", kEndCue);  // without the no-stop bit it cuts in
    EXPECT_EQ(audio.started, (std::vector<std::string>{"net.wav", "lose.wav"}));
    audio.current.clear();  // the cue has finished
    player.request("shot.wav", kCue);
    EXPECT_EQ(audio.started.back(), "shot.wav");
}

TEST_F(CuePlayerTest, MissingFilePlaysNothing) {
    CuePlayer player(audio, {dir.string()});
    player.request("win.wav", kEndCue);
    EXPECT_TRUE(audio.started.empty());
    player.request("../shot.wav", kEndCue);  // only bare names are cues
    EXPECT_TRUE(audio.started.empty());
}

TEST_F(CuePlayerTest, LooksInEachFolderInTurn) {
    const auto other = dir / "other";
    std::filesystem::create_directories(other);
    std::ofstream(other / "win.wav") << "x";
    // The first folder does not exist, so the search has to carry on past it.
    CuePlayer player(audio, {(dir / "nowhere").string(), dir.string(), other.string()});
    EXPECT_EQ(player.resolve("shot.wav"), (dir / "shot.wav").string());
    EXPECT_EQ(player.resolve("win.wav"), (other / "win.wav").string());
    EXPECT_EQ(player.resolve("none.wav"), "");
}

}  // namespace
}  // namespace plumetta
