#pragma once
// The toolkit without a display: real pixel surfaces, recorded captions,
// enabled states and sound requests, a Sleep that does not wait, and a
// scripted event queue.
//
// The program runs as a sequence of yields, numbered from 1 in the order
// they run: the window's own idle loop and the yield at the end of every
// frame alike. Each yield (1) delivers the scripted events of its number in
// script order, (2) ticks Timer1 if it is enabled, (3) ticks Timer2 if it is
// enabled. A key thus always runs before the rally tick of the same yield.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/headless/script.h"
#include "toolkit/surface_toolkit.h"

namespace plumetta {

struct CueRequest {
    std::string name;
    unsigned flags = 0;
    long tick = 0;  // the rally tick that made the request (0 before the first)
};

class HeadlessToolkit : public SurfaceToolkit {
public:
    HeadlessToolkit();

    // The window whose events this toolkit delivers.
    void attach(WindowEvents& window) { window_ = &window; }

    void addEvent(const ScriptEvent& ev);
    void addEvents(const std::vector<ScriptEvent>& evs);
    // Convenience for tests: queue an event for a given yield.
    void keyDownAt(long yield, int16_t code);
    void keyUpAt(long yield, int16_t code);
    void menuAt(long yield, MenuItemId item);
    void closeAt(long yield);
    // Stop after this many yields (0: no limit); the window then counts as closed.
    void setYieldLimit(long n) { yieldLimit_ = n; }

    // Loads the window and runs yields until the window has closed, the yield
    // limit is reached, or a yield would find neither timer enabled and no
    // scripted event left at or after it.
    void run();
    // Loads the window (the load event) without running any yield.
    void load();
    // The window closes: the running yield, and every later one, reports no open window.
    void close() { closed_ = true; }

    // Called right after every rally tick.
    std::function<void()> afterTick;
    // Called at every refresh of the court surface, with the frame as shown.
    std::function<void()> onCourtRefresh;

    // Toolkit
    void refresh(SurfaceId s) override;
    void setLabelCaption(LabelId l, const std::string& utf8) override { labelCaption_[idx(l)] = utf8; }
    void setLabelEnabled(LabelId l, bool enabled) override { labelEnabled_[idx(l)] = enabled; }
    void setMenuCaption(MenuItemId m, const std::string& utf8) override { menuCaption_[idx(m)] = utf8; }
    void setTimerEnabled(TimerId t, bool enabled) override { timerEnabled_[idx(t)] = enabled; }
    void refreshWindow() override { ++windowRefreshes_; }
    void sleep(int ms) override { sleptMs_ += ms; }
    int16_t yieldEvents() override;
    void playSound(const std::string& name, unsigned flags) override { cues_.push_back({name, flags, ticks_}); }

    // What the window shows and what was asked of it.
    const std::string& labelCaption(LabelId l) const { return labelCaption_[idx(l)]; }
    bool labelEnabled(LabelId l) const { return labelEnabled_[idx(l)]; }
    const std::string& menuCaption(MenuItemId m) const { return menuCaption_[idx(m)]; }
    bool timerEnabled(TimerId t) const { return timerEnabled_[idx(t)]; }
    const std::vector<CueRequest>& cues() const { return cues_; }
    void clearCues() { cues_.clear(); }
    long yieldNumber() const { return yield_; }
    long ticks() const { return ticks_; }
    long courtRefreshes() const { return courtRefreshes_; }
    long windowRefreshes() const { return windowRefreshes_; }
    long sleptMs() const { return sleptMs_; }
    bool closed() const { return closed_; }

private:
    template <typename E>
    static size_t idx(E e) { return static_cast<size_t>(e); }
    bool eventsRemainFrom(long yield) const;
    void deliver(const ScriptEvent& ev);

    WindowEvents* window_ = nullptr;
    std::multimap<long, ScriptEvent> script_;
    std::array<std::string, 4> labelCaption_;
    std::array<bool, 4> labelEnabled_{};
    std::array<std::string, 6> menuCaption_;
    std::array<bool, 2> timerEnabled_{};
    std::vector<CueRequest> cues_;
    long yield_ = 0;
    long yieldLimit_ = 0;
    long ticks_ = 0;
    long courtRefreshes_ = 0;
    long windowRefreshes_ = 0;
    long sleptMs_ = 0;
    bool closed_ = false;
    bool loaded_ = false;
};

}  // namespace plumetta
