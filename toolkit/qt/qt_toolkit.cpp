#include "toolkit/qt/qt_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRegion>
#include <QThread>

#include "assets/pictures.h"
#include "toolkit/qt/key_codes.h"
#include "toolkit/qt/sdl_audio.h"
#include "toolkit/qt/x11_keyboard.h"
#include "window/layout.h"

namespace plumetta {

QtToolkit::QtToolkit()
    : SurfaceToolkit(loadBackground(), loadSpriteSheet()), window_(std::make_unique<MainWindow>()) {
    for (auto& timer : timers_) timer.setInterval(layout::kTimerIntervalMs);
    connect(&timers_[0], &QTimer::timeout, this, [this] {
        if (events_) events_->timerTick(TimerId::Timer1);
    });
    connect(&timers_[1], &QTimer::timeout, this, [this] { onTimer2(); });
    connect(window_.get(), &MainWindow::menuClicked, this, [this](MenuItemId id) {
        if (events_) events_->menuClick(id);
    });
    // Key preview: the game sees every key whichever control has the focus.
    qApp->installEventFilter(this);
    // On X a held key is to come up once, at its real release, however busy
    // the machine. A server that refuses leaves Qt's own guess.
    x11_ = X11Keyboard::ofApplication();
    if (x11_) x11_->setDetectableAutoRepeat();

    audio_ = std::make_unique<SdlAudio>();
    cues_ = std::make_unique<CuePlayer>(
        *audio_, std::vector<std::string>{"", QCoreApplication::applicationDirPath().toStdString()});

    // The layout enables both timers when the window is created.
    for (auto& timer : timers_) timer.start();
}

QtToolkit::~QtToolkit() { qApp->removeEventFilter(this); }

void QtToolkit::attach(WindowEvents& window) { events_ = &window; }

void QtToolkit::start() {
    if (events_) events_->load();
    window_->show();
}

int16_t QtToolkit::openWindows() {
    int16_t n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop) ++n;
    }
    return n;
}

void QtToolkit::onTimer2() {
    if (!events_) return;
    if (yieldDepth_ > 0) {
        tick2Pending_ = true;
        return;
    }
    events_->timerTick(TimerId::Timer2);
}

void QtToolkit::refresh(SurfaceId s) {
    if (s == SurfaceId::picMain) window_->court()->present(surface(s));
}

void QtToolkit::setLabelCaption(LabelId l, const std::string& utf8) {
    QLabel* label = window_->label(l);
    const QString text = QString::fromStdString(utf8);
    if (label->text() == text) return;
    label->setText(text);
    labelsToRepaint_ += label->geometry();
}

void QtToolkit::setLabelEnabled(LabelId l, bool enabled) {
    QLabel* label = window_->label(l);
    if (label->isEnabled() == enabled) return;
    label->setEnabled(enabled);
    labelsToRepaint_ += label->geometry();
}

void QtToolkit::setMenuCaption(MenuItemId m, const std::string& utf8) {
    window_->item(m)->setText(QString::fromStdString(utf8));
}

void QtToolkit::setTimerEnabled(TimerId t, bool enabled) {
    QTimer& timer = timers_[static_cast<size_t>(t)];
    if (enabled) {
        if (!timer.isActive()) timer.start();
        return;
    }
    timer.stop();
    if (t == TimerId::Timer2) tick2Pending_ = false;
}

void QtToolkit::refreshWindow() {
    // Besides the court only the labels show anything, and a label looks the
    // same until its caption or state changes: the rally writes the scores
    // every tick, but a repaint of unchanged labels would cost every pass a
    // round trip to the screen for nothing. Damage from other windows is
    // repaired by the toolkit's own expose events.
    if (labelsToRepaint_.isEmpty()) return;
    window_->clientArea()->repaint(labelsToRepaint_);
    labelsToRepaint_ = QRegion();
}

void QtToolkit::sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

int16_t QtToolkit::yieldEvents() {
    ++yieldDepth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --yieldDepth_;
    // The timer's tick is the lowest-priority event: it runs after the keys
    // and commands that the pump delivered.
    if (tick2Pending_ && yieldDepth_ == 0) {
        tick2Pending_ = false;
        if (timers_[1].isActive() && events_) events_->timerTick(TimerId::Timer2);
    }
    return openWindows();
}

void QtToolkit::playSound(const std::string& name, unsigned flags) { cues_->request(name, flags); }

bool QtToolkit::menuHasKeyboard() {
    if (QApplication::activePopupWidget()) return true;
    // A menu bar that merely kept the focus, with no title highlighted, holds
    // nothing.
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    return bar && bar->activeAction();
}

bool QtToolkit::keyboardIsGames() const { return window_->isActiveWindow() && !menuHasKeyboard(); }

void QtToolkit::keyboardMayHaveMoved() {
    const bool games = keyboardIsGames();
    if (!games) {
        gameHasKeyboard_ = false;
        if (!keysDown_.empty()) releaseHeldKeys();
    } else if (!gameHasKeyboard_ && !cameBackPending_) {
        // Looked at again once the events of the moment have run: Escape in
        // an open menu gives the focus back to the court's side for an
        // instant before the menu bar takes it for its keyboard navigation.
        cameBackPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                cameBackPending_ = false;
                keyboardCameBack();
            },
            Qt::QueuedConnection);
    }
}

void QtToolkit::keyboardCameBack() {
    if (gameHasKeyboard_ || !keyboardIsGames()) return;
    gameHasKeyboard_ = true;
    pressHeldKeys();
}

void QtToolkit::releaseHeldKeys() {
    // The game must not go on walking or blocking on a key whose release it
    // will never see: a key released in a menu or in another window is the
    // menu's or that window's.
    const int16_t shift = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) ? 1 : 0;
    std::map<uint32_t, int16_t> held;
    held.swap(keysDown_);
    for (const auto& [key, code] : held)
        if (code != 0) events_->keyUp(code, shift);
}

void QtToolkit::pressHeldKeys() {
    // A key still held when the keyboard comes back counts as a fresh press,
    // as the keyboard has it now: X repeats only the last key pressed, so
    // waiting for repeats would bring back one key at most.
    if (!x11_) return;
    const int16_t shift = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) ? 1 : 0;
    for (const HeldKey& key : x11_->heldKeys()) {
        const int16_t code = windowsKeyCode(key.qtKey, key.keycode);
        if (code == 0 || keysDown_.count(key.keycode)) continue;
        keysDown_[key.keycode] = code;
        events_->keyDown(code, shift);
    }
}

void QtToolkit::deliverKey(QKeyEvent* key) {
    const int16_t shift = (key->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    const uint32_t keycode = key->nativeScanCode();
    // The code as the layout has it now, and the physical key: its X
    // keycode, or that code where the platform gives none.
    const int16_t now = windowsKeyCode(key->key(), keycode);
    const uint32_t physical = keycode != 0 ? keycode : 0x80000000u | static_cast<uint16_t>(now);
    const auto seen = keysDown_.find(physical);
    if (key->type() == QEvent::KeyPress) {
        // A key that repeats keeps the code it went down with. A key with no
        // code is remembered too, so that it gets none at its release either,
        // whatever the layout then says.
        const int16_t code = seen != keysDown_.end() ? seen->second : keysDown_.emplace(physical, now).first->second;
        if (code != 0) events_->keyDown(code, shift);
        return;
    }
    // Where X still reports a held key as release and press pairs, only the
    // real release is a key-up.
    if (key->isAutoRepeat()) return;
    // A key whose key-down went elsewhere (Escape that closed the menu bar)
    // still has its release, as on the platform of old.
    int16_t code = now;
    if (seen != keysDown_.end()) {
        code = seen->second;
        keysDown_.erase(seen);
    }
    if (code != 0) events_->keyUp(code, shift);
}

bool QtToolkit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if ((!isKey && type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::WindowActivate &&
         type != QEvent::WindowDeactivate) ||
        !events_ || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_.get()) return false;
    if (!isKey) {
        // The window comes back with the keys the game's, whatever had the
        // focus when it was left: a menu bar that kept it has nothing
        // highlighted any more.
        if (type == QEvent::WindowActivate && widget == window_.get() &&
            qobject_cast<QMenuBar*>(window_->focusWidget()) && !menuHasKeyboard())
            window_->clientArea()->setFocus(Qt::ActiveWindowFocusReason);
        keyboardMayHaveMoved();
        return false;
    }
    // A key event that the focused control ignores travels up to its
    // parents; the game takes it once, at the first receiver.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    if (widget != first) return false;
    if (menuHasKeyboard()) {
        keyboardMayHaveMoved();
        return false;
    }
    if (!gameHasKeyboard_) keyboardCameBack();
    deliverKey(static_cast<QKeyEvent*>(event));
    return false;
}

}  // namespace plumetta
