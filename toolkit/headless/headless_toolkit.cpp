/*
 * Drives a window from a script instead of a display. run() loads the window once and then repeats
 * yieldEvents(), which numbers the yield, delivers its events and ticks the enabled timers. Window
 * code may change timers or close along the way, so those states are read again between the steps.
 */
#include "toolkit/headless/headless_toolkit.h"

#include "assets/pictures.h"
#include "window/layout.h"

namespace plumetta {

HeadlessToolkit::HeadlessToolkit() : SurfaceToolkit(loadBackground(), loadSpriteSheet()) {
    for (const auto& place : layout::kLabels) {
        labelCaption_[idx(place.id)] = place.caption;
        labelEnabled_[idx(place.id)] = true;
    }
    menuCaption_ = {layout::kPlay0, layout::kPlay1, layout::kMenu0,
                    layout::kMenu1, layout::kMenu2, layout::kMenu3};
    // The layout enables both timers when the window is created.
    timerEnabled_ = {true, true};
}

// Events under the same yield number keep the order in which they were added.
void HeadlessToolkit::addEvent(const ScriptEvent& ev) { script_.emplace(ev.yield, ev); }

void HeadlessToolkit::addEvents(const std::vector<ScriptEvent>& evs) {
    for (const auto& ev : evs) addEvent(ev);
}

void HeadlessToolkit::keyDownAt(long yield, int16_t code) {
    addEvent({yield, ScriptEvent::Kind::KeyDown, code, MenuItemId::play0});
}

void HeadlessToolkit::keyUpAt(long yield, int16_t code) {
    addEvent({yield, ScriptEvent::Kind::KeyUp, code, MenuItemId::play0});
}

void HeadlessToolkit::menuAt(long yield, MenuItemId item) {
    addEvent({yield, ScriptEvent::Kind::Menu, 0, item});
}

void HeadlessToolkit::closeAt(long yield) { addEvent({yield, ScriptEvent::Kind::Close, 0, MenuItemId::play0}); }

void HeadlessToolkit::refresh(SurfaceId s) {
    // Refreshes of other surfaces are neither counted nor reported to the hook.
    if (s != SurfaceId::picMain) return;
    ++courtRefreshes_;
    if (onCourtRefresh) onCourtRefresh();
}

bool HeadlessToolkit::eventsRemainFrom(long yield) const { return script_.lower_bound(yield) != script_.end(); }

void HeadlessToolkit::deliver(const ScriptEvent& ev) {
    switch (ev.kind) {
        case ScriptEvent::Kind::KeyDown: window_->keyDown(ev.code, 0); break;
        case ScriptEvent::Kind::KeyUp: window_->keyUp(ev.code, 0); break;
        case ScriptEvent::Kind::Menu: window_->menuClick(ev.menu); break;
        case ScriptEvent::Kind::Close: closed_ = true; break;
    }
}

int16_t HeadlessToolkit::yieldEvents() {
    if (closed_) return 0;
    ++yield_;
    // With a limit of 3, yields 1 to 3 run in full and the fourth only closes the window, leaving
    // yieldNumber() at 4.
    if (yieldLimit_ > 0 && yield_ > yieldLimit_) {
        closed_ = true;
        return 0;
    }
    auto [first, last] = script_.equal_range(yield_);
    // A close event ends delivery, so later events of the same yield are dropped.
    for (auto it = first; it != last && !closed_; ++it) deliver(it->second);
    // Delivered events are done with: a long run holds only what is still to come.
    script_.erase(first, last);
    if (closed_) return 0;
    // Read after the events, so a key or menu event that switches a timer takes effect in this
    // same yield.
    if (timerEnabled_[idx(TimerId::Timer1)]) window_->timerTick(TimerId::Timer1);
    if (closed_) return 0;
    if (timerEnabled_[idx(TimerId::Timer2)]) {
        // Counted before the tick runs, so that a sound requested by the first rally tick is
        // recorded with tick 1.
        ++ticks_;
        window_->timerTick(TimerId::Timer2);
        if (afterTick) afterTick();
    }
    // The tick or its hook may have closed the window.
    return closed_ ? 0 : 1;
}

void HeadlessToolkit::load() {
    if (loaded_) return;
    // Set before the call, so a load() made from within the load event returns at once.
    loaded_ = true;
    window_->load();
}

void HeadlessToolkit::run() {
    load();
    while (!closed_) {
        const bool timers = timerEnabled_[0] || timerEnabled_[1];
        // With no timer enabled and no event to come, further yields would do nothing, so the run
        // ends with the window still open. Events numbered before the next yield do not count.
        if (!timers && !eventsRemainFrom(yield_ + 1)) break;
        yieldEvents();
    }
}

}  // namespace plumetta
