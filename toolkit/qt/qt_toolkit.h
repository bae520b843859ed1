#pragma once
// The toolkit on Qt: the game's window, its keys, its timers, the event yield
// and the sound cues.
#include <QObject>
#include <QRegion>
#include <QTimer>
#include <array>
#include <map>
#include <memory>

#include "toolkit/cue_player.h"
#include "toolkit/qt/main_window.h"
#include "toolkit/surface_toolkit.h"

class QKeyEvent;

namespace plumetta {

class SdlAudio;
class X11Keyboard;

class QtToolkit : public QObject, public SurfaceToolkit {
    Q_OBJECT
public:
    QtToolkit();
    ~QtToolkit() override;

    // Delivers the window's events to the game from now on.
    void attach(WindowEvents& window);
    // Runs the load event, then shows the window; the timers already run.
    void start();

    MainWindow& window() { return *window_; }
    QTimer& timer(TimerId t) { return timers_[static_cast<size_t>(t)]; }
    // Open windows as the game counts them: visible top-level windows that
    // are not popups (a hidden menu is a top-level widget too).
    static int16_t openWindows();

    void refresh(SurfaceId s) override;
    void setLabelCaption(LabelId l, const std::string& utf8) override;
    void setLabelEnabled(LabelId l, bool enabled) override;
    void setMenuCaption(MenuItemId m, const std::string& utf8) override;
    void setTimerEnabled(TimerId t, bool enabled) override;
    void refreshWindow() override;
    void sleep(int ms) override;
    int16_t yieldEvents() override;
    void playSound(const std::string& name, unsigned flags) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTimer2();
    // An open menu, or the menu bar with a title highlighted in its keyboard
    // navigation, has the keys: the player sees why the game does not move.
    static bool menuHasKeyboard();
    // The keyboard is the game's: its window is active and no menu has it.
    bool keyboardIsGames() const;
    // Follows the keyboard as it leaves the game and comes back.
    void keyboardMayHaveMoved();
    void keyboardCameBack();
    // Gives the game the key-up of every key it holds down.
    void releaseHeldKeys();
    // Gives the game a key-down of every key that is down on the keyboard.
    void pressHeldKeys();
    void deliverKey(QKeyEvent* key);

    WindowEvents* events_ = nullptr;
    std::unique_ptr<MainWindow> window_;
    std::array<QTimer, 2> timers_;
    // The rally tick waits while a yield pumps the queue, so that the keys
    // and commands pending at a yield always run before it.
    int yieldDepth_ = 0;
    bool tick2Pending_ = false;
    // The keys the game has had a key-down of and no key-up since, each with
    // the code of its key-down: its key-up carries the same code, even when
    // the layout changed in between. Keyed by the physical key (the X
    // keycode), or by the code where the platform gives no keycode.
    std::map<uint32_t, int16_t> keysDown_;
    // Whether the game had the keyboard at the last look.
    bool gameHasKeyboard_ = false;
    bool cameBackPending_ = false;
    std::unique_ptr<X11Keyboard> x11_;
    // Labels changed since the last refresh of the window.
    QRegion labelsToRepaint_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<CuePlayer> cues_;
};

}  // namespace plumetta
