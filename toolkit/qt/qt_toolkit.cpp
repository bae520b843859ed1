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
    return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

void QtToolkit::releaseHeldKeys() {
    // The game must not go on walking or blocking on a key whose release it
    // will never see: a key released in a menu or in another window is the
    // menu's or that window's. A key still held when the keyboard comes back
    // returns through its next auto-repeat, as a fresh press.
    const int16_t shift = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) ? 1 : 0;
    std::set<int16_t> held;
    held.swap(keysDown_);
    for (int16_t code : held) events_->keyUp(code, shift);
}

bool QtToolkit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusOut) || !events_ ||
        !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_.get()) return false;
    if (type == QEvent::FocusOut) {
        // The keyboard leaves the window's controls: to a menu, or to
        // another window.
        if (menuHasKeyboard() || !window_->isActiveWindow()) releaseHeldKeys();
        return false;
    }
    // In its keyboard navigation the menu bar, a widget of the window
    // itself, has the focus: its keys are the menu's, not the game's.
    if (menuHasKeyboard()) return false;
    // A key event that the focused control ignores travels up to its
    // parents; the game takes it once, at the first receiver.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    if (widget != first) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int16_t code = windowsKeyCode(key->key(), key->nativeScanCode());
    if (code == 0) return false;
    const int16_t shift = (key->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    if (type == QEvent::KeyPress) {
        keysDown_.insert(code);
        events_->keyDown(code, shift);
    } else if (!key->isAutoRepeat()) {
        // X11 reports a held key as release and press pairs; only the real
        // release is a key-up.
        keysDown_.erase(code);
        events_->keyUp(code, shift);
    }
    return false;
}

}  // namespace plumetta
