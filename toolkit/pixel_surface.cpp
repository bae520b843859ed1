/*
 * Draws into a bitmap held in memory, clipping to its edges, and keeps two records beside the
 * pixels: a running count of writes and a short list of changed rectangles. Lines and points round
 * their coordinates, mark their bounds as changed once, then write through stamp, which clips but
 * marks nothing. Box outlines are four lines, and blit combines a block of another surface into
 * this one. Code that adds a new way to write pixels must update both records.
 */
#include "toolkit/pixel_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plumetta {

int32_t toPixel(double v) {
    // Far beyond any surface; keeps the integer conversion defined.
    constexpr double kLimit = 1.0e9;
    // NaN compares false with both limits, so without this test it would reach the cast, where the
    // result is undefined.
    if (std::isnan(v)) return 0;
    if (v > kLimit) return static_cast<int32_t>(kLimit);
    if (v < -kLimit) return static_cast<int32_t>(-kLimit);
    return static_cast<int32_t>(std::nearbyint(v));
}

// A new surface has an empty changed region although its pixels are filled, so a first display has
// to copy the whole of it.
PixelSurface::PixelSurface(int width, int height, uint32_t fill)
    : width_(width), height_(height), data_(static_cast<size_t>(width) * height, fill & 0xFFFFFF) {}

void PixelSurface::markDirty(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, width_);
    y1 = std::min<int64_t>(y1, height_);
    // Nothing is left after clipping, so no slot is used. Past this point the bounds lie inside
    // the surface and fit 32 bits.
    if (x0 >= x1 || y0 >= y1) return;
    const PixelRect r{static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
                      static_cast<int32_t>(y1)};
    // A rectangle already inside a listed one adds nothing, so drawing repeatedly in one place
    // takes a single slot.
    for (int i = 0; i < dirtyCount_; ++i) {
        const PixelRect& d = dirty_[static_cast<size_t>(i)];
        if (d.x0 <= r.x0 && d.y0 <= r.y0 && r.x1 <= d.x1 && r.y1 <= d.y1) return;
    }
    if (dirtyCount_ < kDirtySlots) {
        dirty_[static_cast<size_t>(dirtyCount_++)] = r;
        return;
    }
    // The slots are full: the new rectangle and the listed ones become one that bounds them all.
    // It may take in unchanged pixels, as (0,0)-(2,2) and (10,10)-(12,12) give (0,0)-(12,12), but
    // it loses no changed ones.
    PixelRect all = r;
    for (const PixelRect& d : dirty_) {
        all.x0 = std::min(all.x0, d.x0);
        all.y0 = std::min(all.y0, d.y0);
        all.x1 = std::max(all.x1, d.x1);
        all.y1 = std::max(all.y1, d.y1);
    }
    dirty_[0] = all;
    dirtyCount_ = 1;
}

void PixelSurface::setPixel(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    data_[static_cast<size_t>(y) * width_ + x] = rgb & 0xFFFFFF;
    ++written_;
    markDirty(x, y, x + 1, y + 1);
}

void PixelSurface::fill(uint32_t rgb) {
    std::fill(data_.begin(), data_.end(), rgb & 0xFFFFFF);
    written_ += data_.size();
    // Until the region is cleared, later marks fall inside this rectangle and use no further
    // slots.
    markDirty(0, 0, width_, height_);
}

// Unlike markDirty, this includes the right and bottom edges, hence the width_ - 1 and height_ -
// 1. The caller marks the change. A rectangle wholly outside ends up with its bounds crossed and
// writes nothing.
void PixelSurface::fillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    for (int32_t y = y0; y <= y1; ++y) {
        uint32_t* row = data_.data() + static_cast<size_t>(y) * width_;
        for (int32_t x = x0; x <= x1; ++x) row[x] = foreground_;
        if (x1 >= x0) written_ += static_cast<uint64_t>(x1 - x0 + 1);
    }
}

void PixelSurface::stamp(int32_t cx, int32_t cy) {
    const int32_t w = std::max<int32_t>(penWidth_, 1);
    if (w == 1) {
        // Every pixel of a thin line comes through here: skip the rectangle.
        if (cx >= 0 && cy >= 0 && cx < width_ && cy < height_) {
            data_[static_cast<size_t>(cy) * width_ + cx] = foreground_;
            ++written_;
        }
        return;
    }
    // An even width reaches one pixel further left and up: with w = 4 and cx = 10 the columns are
    // 8 to 11, with w = 3 they are 9 to 11.
    const int32_t x0 = cx - w / 2;
    const int32_t y0 = cy - w / 2;
    fillRect(x0, y0, x0 + w - 1, y0 + w - 1);
}

void PixelSurface::line(float x1, float y1, float x2, float y2) {
    int32_t ax = toPixel(x1), ay = toPixel(y1);
    const int32_t bx = toPixel(x2), by = toPixel(y2);
    // Bresenham; both ends included. A line that lies wholly outside the
    // surface is skipped rather than walked.
    const int32_t margin = penWidth_;
    // Both ends must lie beyond the same edge. A slanted line that passes outside a corner is
    // still walked, and stamp drops its pixels.
    if ((ax < -margin && bx < -margin) || (ay < -margin && by < -margin) ||
        (ax >= width_ + margin && bx >= width_ + margin) ||
        (ay >= height_ + margin && by >= height_ + margin))
        return;
    // Every stamp lies in the segment's bounds widened by the pen.
    const int32_t pen = std::max<int32_t>(penWidth_, 1);
    // With a pen of 3 and x from 10 to 20, this marks 9 up to but not including 22, as the last
    // stamp covers 19 to 21.
    markDirty(static_cast<int64_t>(std::min(ax, bx)) - pen / 2, static_cast<int64_t>(std::min(ay, by)) - pen / 2,
              static_cast<int64_t>(std::max(ax, bx)) - pen / 2 + pen,
              static_cast<int64_t>(std::max(ay, by)) - pen / 2 + pen);
    const int64_t dx = std::llabs(static_cast<int64_t>(bx) - ax);
    const int64_t dy = -std::llabs(static_cast<int64_t>(by) - ay);
    const int32_t stepX = ax < bx ? 1 : -1;
    const int32_t stepY = ay < by ? 1 : -1;
    // dy is kept negative, so one error term serves all slopes. From (0,0) to (3,1), dx = 3, dy =
    // -1 and err starts at 2; the pixels are (0,0), (1,0), (2,1) and (3,1).
    int64_t err = dx + dy;
    for (;;) {
        stamp(ax, ay);
        // Testing after the stamp draws the last point too, and gives a line of no length its one
        // stamp.
        if (ax == bx && ay == by) break;
        // Both tests use this saved value, not the err changed by the first, so a single pass can
        // step in x and y together.
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            ay += stepY;
        }
    }
}

// Neighbouring sides share a corner, which is therefore stamped and counted twice.
void PixelSurface::box(float x1, float y1, float x2, float y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void PixelSurface::point(float x, float y) {
    const int32_t cx = toPixel(x), cy = toPixel(y);
    const int32_t pen = std::max<int32_t>(penWidth_, 1);
    markDirty(static_cast<int64_t>(cx) - pen / 2, static_cast<int64_t>(cy) - pen / 2,
              static_cast<int64_t>(cx) - pen / 2 + pen, static_cast<int64_t>(cy) - pen / 2 + pen);
    stamp(cx, cy);
}

void PixelSurface::blit(PixelSurface& dst, int32_t x, int32_t y, int32_t w, int32_t h,
                        const PixelSurface& src, int32_t sx, int32_t sy, RasterOp op) {
    if (w <= 0 || h <= 0) return;
    // Clip the destination rectangle against both surfaces, in 64 bits so
    // that far-off coordinates cannot overflow.
    int64_t x0 = std::max<int64_t>({0, x, static_cast<int64_t>(x) - sx});
    int64_t y0 = std::max<int64_t>({0, y, static_cast<int64_t>(y) - sy});
    // The last bound is where the source's right edge lands: with x = 10, sx = 4 and a source 20
    // wide, that is column 26.
    int64_t x1 = std::min<int64_t>({dst.width_, static_cast<int64_t>(x) + w,
                                    static_cast<int64_t>(x) - sx + src.width_});
    int64_t y1 = std::min<int64_t>({dst.height_, static_cast<int64_t>(y) + h,
                                    static_cast<int64_t>(y) - sy + src.height_});
    if (x0 >= x1 || y0 >= y1) return;
    // Added to a destination position, these give the source position. With x = -5 and sx = 0, x0
    // is clipped to 0 and offX is 5, so the copy starts at source column 5.
    const int64_t offX = static_cast<int64_t>(sx) - x;
    const int64_t offY = static_cast<int64_t>(sy) - y;
    const size_t n = static_cast<size_t>(x1 - x0);
    for (int64_t row = y0; row < y1; ++row) {
        uint32_t* d = dst.data_.data() + static_cast<size_t>(row) * dst.width_ + x0;
        const uint32_t* s = src.data_.data() + static_cast<size_t>(row + offY) * src.width_ + (x0 + offX);
        // SrcPaint leaves the destination as it is where the source is 0; SrcAnd does so where the
        // source is 0xFFFFFF and clears it where the source is 0.
        switch (op) {
            case RasterOp::SrcCopy:
                std::copy(s, s + n, d);
                break;
            case RasterOp::SrcPaint:
                for (size_t i = 0; i < n; ++i) d[i] |= s[i];
                break;
            case RasterOp::SrcAnd:
                for (size_t i = 0; i < n; ++i) d[i] &= s[i];
                break;
        }
    }
    dst.written_ += n * static_cast<uint64_t>(y1 - y0);
    dst.markDirty(x0, y0, x1, y1);
}

}  // namespace plumetta
