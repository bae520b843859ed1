#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <string>
#include <vector>

#include "tests/support/entry_counting.h"
#include "toolkit/qt/qt_toolkit.h"
#include "window/form1.h"

namespace plumetta {
namespace {

// Records the window events the toolkit delivers.
struct Recorder : WindowEvents {
    std::vector<std::string> log;
    void load() override { log.push_back("load"); }
    void keyDown(int16_t code, int16_t) override { log.push_back("down " + std::to_string(code)); }
    void keyUp(int16_t code, int16_t) override { log.push_back("up " + std::to_string(code)); }
    // Ticks of Timer1 are dropped, so the log shows just the rally timer.
    void timerTick(TimerId t) override {
        if (t == TimerId::Timer2) log.push_back("tick");
    }
    // The item is logged by its enum value: menu2 gives "menu 4" and play0 gives "menu 0".
    void menuClick(MenuItemId m) override { log.push_back("menu " + std::to_string(static_cast<int>(m))); }
};

// No receiver is attached and start() is not called, so this sees the window as the toolkit builds
// it, with the labels' initial captions.
TEST(MainWindow, LayoutMenusAndTimers) {
    QtToolkit tk;
    MainWindow& w = tk.window();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Plumetta2");
    EXPECT_EQ(w.clientArea()->size(), QSize(819, 523));
    EXPECT_EQ(w.court()->geometry(), QRect(8, 0, 800, 500));
    const struct {
        LabelId id;
        QRect rect;
        const char* caption;
    } labels[] = {
        {LabelId::Label3, {168, 504, 33, 17}, "serve"},
        {LabelId::Label2, {216, 504, 49, 17}, "Label2"},
        {LabelId::Label4, {472, 504, 33, 17}, "serve"},
        {LabelId::Label1, {512, 504, 43, 23}, "Label1"},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(w.label(l.id)->geometry(), l.rect) << l.caption;
        EXPECT_EQ(w.label(l.id)->text().toStdString(), l.caption);
        EXPECT_TRUE(w.label(l.id)->isEnabled());
    }
    const auto menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text().toStdString(), "試合");
    EXPECT_EQ(menus[1]->text().toStdString(), "ノック");
    const char* captions[] = {"リセットして開始", "一時休止", "打つ", "打つ＋移動", "打つ＋軌道", "打つ＋軌道＋移動"};
    // The index doubles as the MenuItemId, so the captions must stand in enum order: values 0 and
    // 1 are the first menu's two items, 2 to 5 the second menu's four.
    for (int i = 0; i < 6; ++i) {
        QAction* item = w.item(static_cast<MenuItemId>(i));
        EXPECT_EQ(item->text().toStdString(), captions[i]);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_FALSE(item->isCheckable());
    }
    EXPECT_EQ(menus[0]->menu()->actions().size(), 2);
    EXPECT_EQ(menus[1]->menu()->actions().size(), 4);
    // Both timers are active from construction, which is why tests that need quiet stop them
    // before start().
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2}) {
        EXPECT_EQ(tk.timer(t).interval(), 10);
        EXPECT_TRUE(tk.timer(t).isActive());
    }
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(MainWindow, ResizingMovesAndScalesNothing) {
    QtToolkit tk;
    tk.window().show();
    // 400 x 300 is smaller than the court alone, so a layout that followed the window would have
    // to move or shrink something.
    tk.window().resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(tk.window().court()->geometry(), QRect(8, 0, 800, 500));
    EXPECT_EQ(tk.window().label(LabelId::Label1)->geometry(), QRect(512, 504, 43, 23));
    tk.window().close();
}

TEST(MainWindow, MenuItemsReachTheirHandlers) {
    QtToolkit tk;
    Recorder rec;
    tk.attach(rec);
    tk.timer(TimerId::Timer2).stop();
    tk.window().item(MenuItemId::menu2)->trigger();
    tk.window().item(MenuItemId::play0)->trigger();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"menu 4", "menu 0"}));
}

// A shown window whose timers stand still, delivering its keys to a recorder.
class KeysOfAQuietWindow : public ::testing::Test {
protected:
    // The timers are stopped before start() so that no tick can slip between the logged keys. The
    // log of each test using this fixture therefore begins with "load" and then holds keys alone.
    KeysOfAQuietWindow() {
        tk.attach(rec);
        tk.timer(TimerId::Timer1).stop();
        tk.timer(TimerId::Timer2).stop();
        tk.start();
    }
    // Closes the window in the destructor body, while rec still exists; the members are destroyed
    // afterwards, rec before tk.
    ~KeysOfAQuietWindow() override { tk.window().close(); }

    // Another window takes the keyboard; then the game's window is active again.
    void visitAnotherWindow() {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        rec.log.push_back("-- back");
        tk.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tk.window()));
    }

    QtToolkit tk;
    Recorder rec;
};

TEST_F(KeysOfAQuietWindow, KeysReachTheGameWhicheverControlHasTheFocus) {
    // Without a focused control the window itself receives the keys.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &tk.window();
    auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers mods, bool repeat) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent ev(type, key, mods, QString(), repeat);
        QApplication::sendEvent(target, &ev);
    };
    // A held Left: X11 sends release-press pairs while it repeats.
    send(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, false);
    // A release marked as a repeat must not be logged, while a repeated press must: these four
    // events give "down 37", "down 37", "up 37".
    send(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, true);
    send(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, true);
    send(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, false);
    // Shift does not change the code; a key the game has no code for is not delivered.
    send(QEvent::KeyPress, Qt::Key_Z, Qt::ShiftModifier, false);
    // F5 leaves no trace: in the expected log "down 90" is followed directly by "up 38".
    send(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, false);
    const struct {
        int qt;
        int code;
    } codes[] = {{Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_X, 88}, {Qt::Key_C, 67}};
    for (const auto& c : codes) send(QEvent::KeyRelease, c.qt, Qt::NoModifier, false);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"load", "down 37", "down 37", "up 37", "down 90", "up 38", "up 39",
                                                 "up 40", "up 88", "up 67"}));
}

// While a menu has the keyboard, the game gets no key; a key it holds when
// the menu takes the keyboard comes up once, however often it repeated.
TEST_F(KeysOfAQuietWindow, AMenuTakesTheKeysAndLeavesNoneHeld) {
    tk.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tk.window()));
    QMenuBar* bar = tk.window().menuBar();
    QAction* title = bar->actions()[0];
    // Looks the focus up anew for each key, because it moves between the game and the menu bar
    // during the test.
    auto focused = [&]() -> QWidget* {
        return QApplication::focusWidget() ? QApplication::focusWidget() : &tk.window();
    };
    auto send = [](QWidget* to, QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent ev(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(to, &ev);
    };
    // Right is pressed, repeated and left held, then Z is pressed and left held, so two keys are
    // down when the menu opens.
    send(focused(), QEvent::KeyPress, Qt::Key_Right);
    send(focused(), QEvent::KeyRelease, Qt::Key_Right, true);
    send(focused(), QEvent::KeyPress, Qt::Key_Right, true);
    send(focused(), QEvent::KeyPress, Qt::Key_Z);
    // Markers in the log show when an event arrived: "up 39" and "up 90" must come after this one,
    // caused by the click and not by the keys before it.
    rec.log.push_back("-- click on the title");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // Released in the menu: the menu's key.
    send(popup, QEvent::KeyRelease, Qt::Key_Right);
    // The game already got its releases when the menu opened, so these two must not add a second
    // "up 39" or "up 90".
    send(popup, QEvent::KeyRelease, Qt::Key_Z);
    rec.log.push_back("-- Escape");
    QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // The menu bar keeps the keyboard after Escape: Down opens the menu again.
    ASSERT_EQ(QApplication::focusWidget(), bar);
    // This Down belongs to the menu bar, so no "down 40" is logged here; the one in the expected
    // log comes from the press after the last Escape.
    send(focused(), QEvent::KeyPress, Qt::Key_Down);
    popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    send(popup, QEvent::KeyRelease, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Escape);
    // The bar still has the focus, so neither the press nor the release of Left is logged.
    send(focused(), QEvent::KeyPress, Qt::Key_Left);
    send(focused(), QEvent::KeyRelease, Qt::Key_Left);
    rec.log.push_back("-- Escape");
    // The first Escape closed the popup; this one makes the bar give the focus back to the client
    // area. The press is the bar's, but the release that follows finds the game focused, hence an
    // "up 27" with no "down 27".
    send(focused(), QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), tk.window().clientArea());
    // Its release comes to the game, as every real release does.
    send(focused(), QEvent::KeyRelease, Qt::Key_Escape);
    // The menu bar has let the keyboard go: the keys are the game's again.
    send(focused(), QEvent::KeyPress, Qt::Key_Down);
    send(focused(), QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"load", "down 39", "down 39", "down 90", "-- click on the title",
                                                 "up 39", "up 90", "-- Escape", "-- Escape", "up 27", "down 40",
                                                 "up 40"}));
}

TEST_F(KeysOfAQuietWindow, AnotherWindowTakingTheKeyboardLeavesNoKeyHeld) {
    tk.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tk.window()));
    auto send = [](QEvent::Type type, int key) {
        QKeyEvent ev(type, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &ev);
    };
    send(QEvent::KeyPress, Qt::Key_Up);
    send(QEvent::KeyPress, Qt::Key_Left);
    send(QEvent::KeyPress, Qt::Key_C);
    send(QEvent::KeyRelease, Qt::Key_C);
    visitAnotherWindow();
    ASSERT_FALSE(HasFatalFailure());
    send(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"load", "down 38", "down 37", "down 67", "up 67", "up 37", "up 38",
                                                 "-- back", "down 37"}));
}

// How the menu bar comes to hold the keyboard in its keyboard navigation.
enum class IntoTheMenuBar { EscapeInAMenuOpenedByAClick, AltTapped };

class MenuBarKeyboard : public KeysOfAQuietWindow, public ::testing::WithParamInterface<IntoTheMenuBar> {
protected:
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void send(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent ev(type, key, mods);
        QApplication::sendEvent(to, &ev);
    }
};

// The menu bar holds the keys only while the player can see it: a title is
// marked. Once another window has had the keyboard, nothing is marked and
// the keys are the game's.
TEST_P(MenuBarKeyboard, HoldsTheKeysWhileATitleShowsAndNotAfterTheWindowWasLeft) {
    tk.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tk.window()));
    QMenuBar* bar = tk.window().menuBar();
    const QImage unmarked = bar->grab().toImage();
    if (GetParam() == IntoTheMenuBar::AltTapped) {
        QTest::keyClick(focused(), Qt::Key_Alt, Qt::AltModifier);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(focused(), bar);
    rec.log.clear();
    EXPECT_TRUE(bar->grab().toImage() != unmarked) << "the menu bar holds the keyboard with no title marked";
    // Its keys are the menu's: Down opens the menu.
    send(focused(), QEvent::KeyPress, Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    rec.log.push_back("-- another window");
    visitAnotherWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(bar->grab().toImage() == unmarked) << "a title is still marked";
    send(focused(), QEvent::KeyPress, Qt::Key_Down);
    send(focused(), QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"-- another window", "-- back", "down 40", "up 40"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuBarKeyboard,
                         ::testing::Values(IntoTheMenuBar::EscapeInAMenuOpenedByAClick, IntoTheMenuBar::AltTapped),
                         [](const auto& info) {
                             return info.param == IntoTheMenuBar::AltTapped ? "AltTapped" : "EscapeInAMenu";
                         });

// A key-up carries the code of its own key-down, found by the physical key:
// the layout may change while the key is held.
TEST_F(KeysOfAQuietWindow, AKeyComesUpWithTheCodeItWentDownWith) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &tk.window();
    auto send = [&](QEvent::Type type, int key, uint32_t keycode) {
        QKeyEvent ev(type, key, Qt::NoModifier, keycode, 0, 0);
        QApplication::sendEvent(target, &ev);
    };
    // Z held on us (X keycode 52); the layout becomes fr, where that key is W.
    send(QEvent::KeyPress, Qt::Key_Z, 52);
    send(QEvent::KeyPress, Qt::Key_W, 52);
    send(QEvent::KeyRelease, Qt::Key_W, 52);
    // A grave held on bepo, no game key; the layout becomes us, where it is Z.
    send(QEvent::KeyPress, Qt::Key_Agrave, 52);
    send(QEvent::KeyRelease, Qt::Key_Z, 52);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"load", "down 90", "down 90", "up 90"}));
}

// The letters of a layout without Latin letters count by their place.
TEST_F(KeysOfAQuietWindow, ACyrillicLetterKeyReachesTheGameByItsPlace) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &tk.window();
    // The key where Z is, on the ru layout: Cyrillic ya, X keycode 52.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // This constructor also takes native key data. The scan code 52 is what leads to 90, since
        // the Qt key 0x042F is not a Latin letter.
        QKeyEvent ev(type, 0x042F, Qt::NoModifier, 52, 0x06D1, 0, QString::fromUtf8("я"));
        QApplication::sendEvent(target, &ev);
    }
    EXPECT_EQ(rec.log, (std::vector<std::string>{"load", "down 90", "up 90"}));
}

TEST(MainWindow, RallyTickRunsAfterTheKeysOfTheSameYield) {
    QtToolkit tk;
    Recorder rec;
    tk.attach(rec);
    tk.timer(TimerId::Timer1).stop();
    tk.start();
    // Drops "load" and anything else logged by start(), so that the pairs checked below begin at
    // index 0.
    rec.log.clear();
    for (int i = 0; i < 5; ++i) {
        QThread::msleep(25);  // the rally timer is due
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &tk.window();
        // Posted, not sent: the key must still be in the queue when the yield starts, with the
        // tick already due after 25 ms of a 10 ms interval.
        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier));
        EXPECT_EQ(tk.yieldEvents(), 1);
    }
    ASSERT_FALSE(rec.log.empty());
    // Steps through the log in pairs. A round with its key and one tick adds two entries, so the
    // keys fall on even indexes and the ticks on odd ones; a tick ahead of its key would break the
    // pattern.
    for (size_t i = 0; i + 1 < rec.log.size(); i += 2) {
        EXPECT_EQ(rec.log[i], "down 90");
        EXPECT_EQ(rec.log[i + 1], "tick");
    }
    // Disabling the timer drops a tick that was already due.
    QThread::msleep(25);
    // The tick is due but not yet delivered, and the yield that follows must log nothing.
    tk.setTimerEnabled(TimerId::Timer2, false);
    rec.log.clear();
    tk.yieldEvents();
    EXPECT_TRUE(rec.log.empty());
    tk.window().close();
}

TEST(MainWindow, RefreshShowsTheRetainedCourt) {
    QtToolkit tk;
    tk.surface(SurfaceId::picMain).fill(0x123456);
    tk.refresh(SurfaceId::picMain);
    // The shown image is opaque, so the court's 0x123456 reads back with 0xFF in the alpha byte.
    EXPECT_EQ(tk.window().court()->shown().pixel(10, 10), 0xFF123456u);
    // Later drawing does not reach the screen until the next refresh.
    tk.surface(SurfaceId::picMain).fill(0xFFFFFF);
    // Refreshing the window does not copy the court anew, so the earlier colour must stay; that
    // takes refresh() on picMain.
    tk.refreshWindow();
    EXPECT_EQ(tk.window().court()->shown().pixel(10, 10), 0xFF123456u);
}

TEST(MainWindow, ClosingTheWindowEndsTheFrameLoopAndTheProgram) {
    QtToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    tk.start();
    bool loopSeenRunning = false;
    QTimer::singleShot(400, [&] {
        // Read inside the callback before closing, because the flag is false again once exec() has
        // returned. It proves that there was a running loop for the close to end.
        loopSeenRunning = form.frameLoopRunning();
        tk.window().close();
    });
    const int status = QApplication::exec();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loopSeenRunning);
    EXPECT_FALSE(form.frameLoopRunning());
    EXPECT_EQ(QtToolkit::openWindows(), 0);
}

}  // namespace
}  // namespace plumetta

namespace plumetta {
namespace {

// Form1 runs its loop from a timer, and a restarted timer can fire again while that loop is still
// yielding. The entry count must stay at 1.
TEST(MainWindow, RestartingTheFrameTimerStartsNoSecondLoop) {
    testing::EntryCounting<QtToolkit> tk;
    Form1 form(tk);
    tk.attach(form);
    tk.start();
    // Pause and resume while the loop runs: the restarted timer fires inside
    // the running loop's yields.
    QTimer::singleShot(200, [&] {
        // Off and on again within one callback, so the loop gets no pass in between in which to
        // see the timer disabled.
        tk.setTimerEnabled(TimerId::Timer1, false);
        tk.setTimerEnabled(TimerId::Timer1, true);
    });
    // Leaves about 400 ms after the restart, many times the 10 ms interval, for a second entry to
    // show up.
    QTimer::singleShot(600, [&] { tk.window().close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(tk.entries, 1);
}

}  // namespace
}  // namespace plumetta
