// The Qt window on a real X server with its real keyboard, driven through
// XTest: keys held through the auto-repeat, through the menus and through
// another window taking the keyboard. Run by under_xvfb.py on a private
// server with the us layout.
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "toolkit/qt/qt_toolkit.h"

namespace plumetta {
namespace {

// X keycodes of the us layout.
constexpr uint8_t kEscape = 9, kAlt = 64, kUp = 111, kLeft = 113, kRight = 114;

struct Recorder : WindowEvents {
    std::vector<std::string> log;
    void load() override {}
    void keyDown(int16_t code, int16_t) override { log.push_back("down " + std::to_string(code)); }
    void keyUp(int16_t code, int16_t) override { log.push_back("up " + std::to_string(code)); }
    void timerTick(TimerId) override {}
    void menuClick(MenuItemId) override {}
};

// Counts the key releases that reach the application from the server.
struct ReleaseCounter : QAbstractNativeEventFilter {
    std::array<int, 256> releases{};
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_KEY_RELEASE)
            ++releases[static_cast<const xcb_key_release_event_t*>(message)->detail];
        return false;
    }
};

class XKeyboard : public ::testing::Test {
protected:
    XKeyboard() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection_ = x11 ? x11->connection() : nullptr;
        tk.attach(rec);
        tk.timer(TimerId::Timer1).stop();
        tk.timer(TimerId::Timer2).stop();
        tk.start();
        qApp->installNativeEventFilter(&counter);
    }
    void SetUp() override {
        ASSERT_NE(connection_, nullptr) << "not on X11";
        tk.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tk.window()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == tk.window().clientArea(); }));
    }
    ~XKeyboard() override {
        for (uint8_t key : std::set<uint8_t>(down_)) release(key);
        qApp->removeNativeEventFilter(&counter);
        tk.window().close();
    }

    void fake(uint8_t type, uint8_t keycode) {
        xcb_test_fake_input(connection_, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // A round trip: the server has taken the key when it answers.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    void press(uint8_t keycode) {
        fake(XCB_KEY_PRESS, keycode);
        down_.insert(keycode);
    }
    void release(uint8_t keycode) {
        fake(XCB_KEY_RELEASE, keycode);
        down_.erase(keycode);
    }
    void tap(uint8_t keycode) {
        press(keycode);
        release(keycode);
    }
    // A click of the left button at this place of the screen.
    void click(QPoint at) {
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
    }
    // Waits until the game has had this entry of the log, after the mark.
    bool seen(const std::string& entry, size_t from = 0, int ms = 3000) {
        return QTest::qWaitFor(
            [&] { return std::find(rec.log.begin() + std::min(from, rec.log.size()), rec.log.end(), entry) != rec.log.end(); },
            ms);
    }
    // The log from index from on, keeping only the entries of these codes.
    std::vector<std::string> of(std::initializer_list<int> codes, size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < rec.log.size(); ++i)
            for (int code : codes)
                if (rec.log[i].ends_with(" " + std::to_string(code))) out.push_back(rec.log[i]);
        return out;
    }
    static std::vector<std::string> unique(std::vector<std::string> v) {
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }

    QtToolkit tk;
    Recorder rec;
    ReleaseCounter counter;

private:
    xcb_connection_t* connection_ = nullptr;
    std::set<uint8_t> down_;
};

// The server's auto-repeat must bring no key-up: X would report a held key
// as release and press pairs, which Qt tells from a real release only while
// the press behind it has already arrived, and on a busy machine it now and
// then has not. So the held key must come to the application as presses
// alone, whatever the load.
TEST_F(XKeyboard, AHeldKeyRepeatsWithNoReleaseAndComesUpOnceAtItsRealRelease) {
    press(kUp);
    ASSERT_TRUE(seen("down 38"));
    // Past the auto-repeat delay: the presses repeat.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.log.size() >= 8; }, 5000)) << "the key did not repeat";
    EXPECT_EQ(counter.releases[kUp], 0) << "the server reported the repeats with releases";
    EXPECT_EQ(unique(rec.log), std::vector<std::string>{"down 38"});
    release(kUp);
    ASSERT_TRUE(seen("up 38"));
    QTest::qWait(100);
    EXPECT_EQ(counter.releases[kUp], 1);
    EXPECT_EQ(rec.log.back(), "up 38");
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "up 38"), 1);
}

// Every key held when the keyboard comes back counts as pressed again, as
// the server's key map has it: X repeats only the key pressed last, and a
// modifier pressed meanwhile stops even that one.
TEST_F(XKeyboard, KeysHeldThroughAMenuComeBackWhenItCloses) {
    press(kLeft);
    press(kUp);
    ASSERT_TRUE(seen("down 38"));
    QMenuBar* bar = tk.window().menuBar();
    click(bar->mapToGlobal(bar->actionGeometry(bar->actions()[0]).center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    ASSERT_TRUE(seen("up 37"));
    ASSERT_TRUE(seen("up 38"));
    const size_t back = rec.log.size();
    // A click beside the menu closes it.
    click(tk.window().court()->mapToGlobal(QPoint(400, 250)));
    ASSERT_TRUE(seen("down 37", back));
    ASSERT_TRUE(seen("down 38", back));
    EXPECT_EQ(unique(of({37}, back)), std::vector<std::string>{"down 37"});
}

TEST_F(XKeyboard, AKeyHeldThroughAltAndEscapeComesBack) {
    press(kRight);
    ASSERT_TRUE(seen("down 39"));
    tap(kAlt);
    ASSERT_TRUE(seen("up 39")) << "Alt did not give the menu bar the keyboard";
    QTest::qWait(200);
    const size_t back = rec.log.size();
    tap(kEscape);
    ASSERT_TRUE(seen("down 39", back));
    EXPECT_EQ(unique(of({39}, back)), std::vector<std::string>{"down 39"});
}

TEST_F(XKeyboard, KeysHeldWhileAnotherWindowHadTheKeyboardComeBack) {
    press(kLeft);
    press(kUp);
    ASSERT_TRUE(seen("down 38"));
    QWidget other;
    other.setWindowTitle("another window");
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(seen("up 37"));
    ASSERT_TRUE(seen("up 38"));
    const size_t back = rec.log.size();
    tk.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tk.window()));
    ASSERT_TRUE(seen("down 37", back));
    ASSERT_TRUE(seen("down 38", back));
    EXPECT_EQ(unique(of({37}, back)), std::vector<std::string>{"down 37"});
}

}  // namespace
}  // namespace plumetta
