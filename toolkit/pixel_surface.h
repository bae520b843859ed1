#pragma once
// A retained bitmap of 0x00RRGGBB pixels with the few drawing operations the
// game uses. Both toolkits draw through this class, so the headless harness
// sees exactly the pixels the window shows.
#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/toolkit.h"

namespace plumetta {

// Rounds to the nearest whole pixel, a half to the even neighbour; values far
// outside any surface are pinned so that the conversion stays defined.
int32_t toPixel(double v);

// A rectangle of pixels, left and top included, right and bottom excluded.
struct PixelRect {
    int32_t x0, y0, x1, y1;
};

class PixelSurface {
public:
    // How many rectangles the changed region keeps apart before it is
    // merged into one that bounds them all.
    static constexpr int kDirtySlots = 32;

    PixelSurface(int width, int height, uint32_t fill);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t pixel(int x, int y) const { return data_[static_cast<size_t>(y) * width_ + x]; }
    void setPixel(int x, int y, uint32_t rgb);
    const uint32_t* data() const { return data_.data(); }
    // Whoever writes through this may write anywhere: all counts as changed.
    uint32_t* data() {
        markDirty(0, 0, width_, height_);
        return data_.data();
    }
    void fill(uint32_t rgb);

    uint32_t foreground() const { return foreground_; }
    void setForeground(uint32_t rgb) { foreground_ = rgb; }
    int16_t penWidth() const { return penWidth_; }
    void setPenWidth(int16_t w) { penWidth_ = w; }

    // Lines and box outlines include both end points; a point is a square of
    // the pen's width centred on the rounded position (x - w/2 .. x - w/2 + w - 1).
    void line(float x1, float y1, float x2, float y2);
    void box(float x1, float y1, float x2, float y2);
    void point(float x, float y);

    // Block transfer clipped against both surfaces' edges.
    static void blit(PixelSurface& dst, int32_t x, int32_t y, int32_t w, int32_t h,
                     const PixelSurface& src, int32_t sx, int32_t sy, RasterOp op);

    // Pixels written since construction, for measuring how much a pass touches.
    uint64_t pixelsWritten() const { return written_; }

    // The region written since the last clearDirty(), inside the surface, as
    // dirtyCount() rectangles: a screen that showed the surface then needs
    // only these to show it now.
    int dirtyCount() const { return dirtyCount_; }
    const PixelRect& dirtyRect(int i) const { return dirty_[static_cast<size_t>(i)]; }
    void clearDirty() { dirtyCount_ = 0; }

private:
    void stamp(int32_t cx, int32_t cy);
    void fillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    // Adds the rectangle from (x0, y0) to (x1, y1), right and bottom excluded.
    void markDirty(int64_t x0, int64_t y0, int64_t x1, int64_t y1);

    int width_;
    int height_;
    std::vector<uint32_t> data_;
    uint32_t foreground_ = 0x000000;
    int16_t penWidth_ = 1;
    uint64_t written_ = 0;
    std::array<PixelRect, kDirtySlots> dirty_{};
    int dirtyCount_ = 0;
};

}  // namespace plumetta
