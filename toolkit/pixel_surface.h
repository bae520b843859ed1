#pragma once
// A retained bitmap of 0x00RRGGBB pixels with the few drawing operations the
// game uses. Both toolkits draw through this class, so the headless harness
// sees exactly the pixels the window shows.
#include <cstdint>
#include <vector>

#include "toolkit/toolkit.h"

namespace plumetta {

// Rounds to the nearest whole pixel, a half to the even neighbour; values far
// outside any surface are pinned so that the conversion stays defined.
int32_t toPixel(double v);

class PixelSurface {
public:
    PixelSurface(int width, int height, uint32_t fill);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t pixel(int x, int y) const { return data_[static_cast<size_t>(y) * width_ + x]; }
    void setPixel(int x, int y, uint32_t rgb);
    const uint32_t* data() const { return data_.data(); }
    uint32_t* data() { return data_.data(); }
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

private:
    void stamp(int32_t cx, int32_t cy);
    void fillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    int width_;
    int height_;
    std::vector<uint32_t> data_;
    uint32_t foreground_ = 0x000000;
    int16_t penWidth_ = 1;
    uint64_t written_ = 0;
};

}  // namespace plumetta
