// The faults a player's machine can have: no sound at all, a bogus sound
// driver, cue files that are missing or are not sound, a window closed while
// a menu is open, and a storm of keys. The game shrugs them all off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/invariants.h"
#include "toolkit/cue_player.h"
#include "toolkit/qt/key_codes.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/sdl_audio.h"
#include "window/form1.h"

namespace plumetta {
namespace {

namespace fs = std::filesystem;

// Everything written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() { finish(); }
    std::string finish() {
        if (file_) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            std::rewind(file_);
            for (int c; (c = std::fgetc(file_)) != EOF;) text_.push_back(static_cast<char>(c));
            std::fclose(file_);
            file_ = nullptr;
        }
        return text_;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
    std::string text_;
};

// Sets environment variables for one scope and puts the old values back.
class Environment {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1); else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

void put16(std::string& out, unsigned v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A RIFF WAVE file of 16-bit PCM with the sizes its header claims.
std::string wave(unsigned channels, uint32_t rate, uint32_t claimedData, size_t actualData) {
    std::string w = "RIFF";
    put32(w, 36 + claimedData);
    w += "WAVEfmt ";
    put32(w, 16);
    put16(w, 1);
    put16(w, channels);
    put32(w, rate);
    put32(w, rate * channels * 2);
    put16(w, channels * 2);
    put16(w, 16);
    w += "data";
    put32(w, claimedData);
    for (size_t i = 0; i < actualData; ++i) w.push_back(static_cast<char>((i * 37) & 0xFF));
    return w;
}

// Half a second of a quiet cue.
std::string goodWave() { return wave(1, 22050, 22050, 22050); }

class CueFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plumetta-faults-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        write("win.wav", goodWave());
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    fs::path dir;
};

TEST_F(CueFiles, NoSoundDeviceOrServerOrABogusDriverFallsBackInSilence) {
    const fs::path noRuntime = dir / "run";
    fs::create_directories(noRuntime);
    const struct {
        const char* what;
        std::optional<std::string> driver;
    } setups[] = {
        // No driver named and no sound server to find: SDL tries them all.
        {"no device or sound server", std::nullopt},
        {"a driver that does not exist", std::string("no-such-driver")},
        {"the silent driver", std::string("dummy")},
    };
    for (const auto& setup : setups) {
        Environment env;
        env.set("SDL_AUDIODRIVER", setup.driver);
        env.set("XDG_RUNTIME_DIR", noRuntime.string());
        env.set("PULSE_SERVER", "unix:" + (noRuntime / "none").string());
        env.set("PIPEWIRE_REMOTE", (noRuntime / "none").string());
        StderrCapture err;
        {
            SdlAudio audio;
            EXPECT_TRUE(audio.open()) << setup.what;
            EXPECT_TRUE(audio.play((dir / "win.wav").string())) << setup.what;
            EXPECT_TRUE(audio.playing()) << setup.what;
            EXPECT_FALSE(audio.play((dir / "none.wav").string())) << setup.what;
            EXPECT_FALSE(audio.playing()) << setup.what;
        }
        EXPECT_EQ(err.finish(), "") << setup.what;
    }
}

TEST_F(CueFiles, ACueFileThatIsNotSoundPlaysNothingAndTheNextCuePlays) {
    Environment env;
    env.set("SDL_AUDIODRIVER", "dummy");
    std::string mp3Frames;  // frame headers of MPEG audio, then noise
    for (int i = 0; i < 200; ++i) mp3Frames += std::string("\xFF\xFB\x90\x00", 4) + std::string(413, static_cast<char>(i));
    std::string noise(3000, '\0');
    std::mt19937 rng(5);
    for (char& c : noise) c = static_cast<char>(rng());
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"an empty file", ""},
        {"random bytes", noise},
        {"a text file", "shot\n"},
        {"a header without channels", wave(0, 22050, 1000, 1000)},
        {"a header without a sample rate", wave(1, 0, 1000, 1000)},
        {"MPEG audio frames", mp3Frames},
    };
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    CuePlayer cues(audio, {dir.string()});
    for (const auto& f : files) {
        write("shot.wav", f.bytes);
        StderrCapture err;
        cues.request("shot.wav", kSndAsync | kSndNoDefault | kSndNoStop);
        EXPECT_FALSE(audio.playing()) << f.what;
        cues.request("win.wav", kSndAsync | kSndNoDefault);
        EXPECT_TRUE(audio.playing()) << f.what;
        audio.stop();
        EXPECT_EQ(err.finish(), "") << f.what;
    }
    // A header that claims far more sound than the file holds plays what there is.
    for (const uint32_t claimed : {1000000u, 0xFFFFFFF0u}) {
        write("drop.wav", wave(1, 22050, claimed, 100));
        StderrCapture err;
        cues.request("drop.wav", kSndAsync | kSndNoDefault | kSndNoStop);
        cues.request("win.wav", kSndAsync | kSndNoDefault);
        EXPECT_TRUE(audio.playing()) << claimed;
        audio.stop();
        EXPECT_EQ(err.finish(), "") << claimed;
    }
}

QWidget* keyTarget(QtToolkit& tk) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : &tk.window();
}

TEST(WindowFaults, ClosingTheWindowWhileAMenuIsOpenEndsTheRallyAndTheProgram) {
    QtToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    tk.start();
    QMenu* menu = tk.window().menuBar()->actions()[0]->menu();
    bool menuShown = false, loopRunning = false, shuttleInFlight = false;
    int16_t windowsWithMenu = -1;
    // The menu opens and the window closes from inside the frame loop's yields.
    QTimer::singleShot(300, [&] { menu->popup(tk.window().mapToGlobal(QPoint(20, 20))); });
    QTimer::singleShot(600, [&] {
        menuShown = menu->isVisible();
        windowsWithMenu = QtToolkit::openWindows();
        loopRunning = form.frameLoopRunning();
        // Rally ticks have run and the shuttle is in the air.
        shuttleInFlight = form.state().flightTime > 0 && form.state().shuttleY <= 450;
        tk.window().close();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(windowsWithMenu, 1);  // the open menu is not a window of its own
    EXPECT_TRUE(loopRunning);
    EXPECT_TRUE(shuttleInFlight);
    EXPECT_FALSE(form.frameLoopRunning());
    EXPECT_EQ(QtToolkit::openWindows(), 0);
    menu->close();
}

// Counts the key events on their way to the game.
struct CountingEvents : WindowEvents {
    Form1& form;
    long keys = 0;
    long ticksAfterKeys = 0;
    long keysAfterTick = 0;
    explicit CountingEvents(Form1& f) : form(f) {}
    void load() override { form.load(); }
    void keyDown(int16_t code, int16_t shift) override {
        ++keys;
        if (ticksAfterKeys > 0) ++keysAfterTick;
        form.keyDown(code, shift);
    }
    void keyUp(int16_t code, int16_t shift) override {
        ++keys;
        if (ticksAfterKeys > 0) ++keysAfterTick;
        form.keyUp(code, shift);
    }
    void timerTick(TimerId t) override {
        if (t == TimerId::Timer2 && keys > 0) ++ticksAfterKeys;
        form.timerTick(t);
    }
    void menuClick(MenuItemId m) override { form.menuClick(m); }
};

TEST(WindowFaults, AThousandPostedKeysRunInOneYieldBeforeItsRallyTick) {
    QtToolkit tk;
    Form1 form(tk);
    CountingEvents events(form);
    tk.attach(events);
    tk.timer(TimerId::Timer1).stop();  // the test yields itself, as a pass would
    tk.start();
    const float loadCpuY = form.state().cpuY;
    std::mt19937 rng(3);
    const int qtKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Z, Qt::Key_X, Qt::Key_C,
                          Qt::Key_A, Qt::Key_Space, Qt::Key_F1};
    QThread::msleep(25);  // the rally timer is due
    long withCode = 0;
    for (int i = 0; i < 1000; ++i) {
        const QEvent::Type type = rng() % 2 ? QEvent::KeyPress : QEvent::KeyRelease;
        const int key = qtKeys[rng() % 10];
        if (windowsKeyCode(key) != 0) ++withCode;
        QApplication::postEvent(keyTarget(tk), new QKeyEvent(type, key, Qt::NoModifier));
    }
    EXPECT_EQ(tk.yieldEvents(), 1);
    // Every key of the storm that has a code reached the game, all before the one tick.
    EXPECT_GT(withCode, 700);
    EXPECT_EQ(events.keys, withCode);
    EXPECT_EQ(events.keysAfterTick, 0);
    EXPECT_EQ(events.ticksAfterKeys, 1);
    testing::InvariantContext ctx;
    ctx.loadCpuY = loadCpuY;
    EXPECT_EQ(testing::brokenInvariant(form.state(), ctx), "");
    tk.window().close();
}

}  // namespace
}  // namespace plumetta
