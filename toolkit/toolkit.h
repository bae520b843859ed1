#pragma once
// The one seam between the game's logic and the platform. The game reaches
// pictures, labels, menus, timers, sound and the event queue only through
// this interface; the Qt window and the headless test harness implement it.
#include <cstdint>
#include <string>

namespace plumetta {

enum class SurfaceId { picMain, picBack, picChar };
enum class LabelId { Label1, Label2, Label3, Label4 };
enum class MenuItemId { play0, play1, menu0, menu1, menu2, menu3 };
enum class TimerId { Timer1, Timer2 };
enum class RasterOp { SrcCopy, SrcPaint, SrcAnd };

// Sound cue flags, with the bit values the cue table uses.
inline constexpr unsigned kSndAsync = 0x01;
inline constexpr unsigned kSndNoDefault = 0x02;
inline constexpr unsigned kSndNoStop = 0x10;

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Picture surfaces. Sizes are read afresh at each use, as singles.
    virtual float width(SurfaceId s) = 0;
    virtual float height(SurfaceId s) = 0;
    virtual void setPenWidth(SurfaceId s, int16_t w) = 0;
    virtual void line(SurfaceId s, float x1, float y1, float x2, float y2) = 0;
    virtual void box(SurfaceId s, float x1, float y1, float x2, float y2) = 0;
    virtual void point(SurfaceId s, float x, float y) = 0;
    // Shows the surface's retained bitmap on screen.
    virtual void refresh(SurfaceId s) = 0;
    virtual void bitBlt(SurfaceId dst, int32_t x, int32_t y, int32_t w, int32_t h,
                        SurfaceId src, int32_t sx, int32_t sy, RasterOp op) = 0;

    // Controls of the main window.
    virtual void setLabelCaption(LabelId l, const std::string& utf8) = 0;
    virtual void setLabelEnabled(LabelId l, bool enabled) = 0;
    virtual void setMenuCaption(MenuItemId m, const std::string& utf8) = 0;
    virtual void setTimerEnabled(TimerId t, bool enabled) = 0;
    // Repaints the window and its labels; never shows a surface's bitmap.
    virtual void refreshWindow() = 0;

    virtual void sleep(int ms) = 0;
    // Runs the pending events; returns the number of open windows.
    virtual int16_t yieldEvents() = 0;

    // Plays the WAV file with this bare name, asynchronously.
    virtual void playSound(const std::string& name, unsigned flags) = 0;
    // A pseudo-random single in [0, 1); the sequence is the same every run.
    virtual float random() = 0;
};

// The window's events, delivered by a toolkit to the game.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void load() = 0;
    virtual void keyDown(int16_t code, int16_t shift) = 0;
    virtual void keyUp(int16_t code, int16_t shift) = 0;
    virtual void timerTick(TimerId t) = 0;
    virtual void menuClick(MenuItemId m) = 0;
};

}  // namespace plumetta
