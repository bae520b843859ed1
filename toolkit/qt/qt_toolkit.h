#pragma once
// The toolkit on Qt: the game's window, its keys, its timers, the event yield
// and the sound cues.
#include <QObject>
#include <QRegion>
#include <QTimer>
#include <array>
#include <memory>
#include <set>

#include "toolkit/cue_player.h"
#include "toolkit/qt/main_window.h"
#include "toolkit/surface_toolkit.h"

namespace plumetta {

class SdlAudio;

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
    // An open menu, or the menu bar's keyboard navigation, has the keys.
    static bool menuHasKeyboard();
    // Gives the game the key-up of every key it holds down.
    void releaseHeldKeys();

    WindowEvents* events_ = nullptr;
    std::unique_ptr<MainWindow> window_;
    std::array<QTimer, 2> timers_;
    // The rally tick waits while a yield pumps the queue, so that the keys
    // and commands pending at a yield always run before it.
    int yieldDepth_ = 0;
    bool tick2Pending_ = false;
    // Codes the game has had a key-down of and no key-up since: the keys it
    // believes held.
    std::set<int16_t> keysDown_;
    // Labels changed since the last refresh of the window.
    QRegion labelsToRepaint_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<CuePlayer> cues_;
};

}  // namespace plumetta
