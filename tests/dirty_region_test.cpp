/*
 * Compares the dirty rectangles a PixelSurface keeps with the pixels that really changed. One test
 * runs random drawing operations and looks up each changed pixel in the region; the other pins
 * down which kinds of access mark anything.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "toolkit/pixel_surface.h"

namespace plumetta {
namespace {

bool inDirtyRegion(const PixelSurface& s, int x, int y) {
    for (int i = 0; i < s.dirtyCount(); ++i) {
        // Rectangles are half-open: x1 and y1 lie just outside, so one from 0 to 10 covers 0 to 9.
        const PixelRect& r = s.dirtyRect(i);
        if (r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1) return true;
    }
    return false;
}

// The screen copies only the changed region of the court: every pixel that
// any drawing operation changes must lie inside it, whatever the operation,
// the pen or the place, on the surface or reaching past its edges.
TEST(DirtyRegion, CoversEveryPixelThatChanged) {
    PixelSurface court(120, 80, 0x101010);
    PixelSurface source(60, 60, 0);
    // A fixed seed gives the same random numbers on each run.
    std::mt19937 rng(9);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) source.setPixel(x, y, rng() & 0xFFFFFF);
    // For size 120 this gives -40 to 159.5 in half steps. The cast to int comes before the
    // subtraction, because the remainder is unsigned and would wrap below zero.
    auto coord = [&](int size) { return static_cast<float>(static_cast<int>(rng() % (size + 80)) - 40) + 0.5f * (rng() % 2); };
    // Reading goes through a const reference, as data() on a non-const surface marks all of it.
    const PixelSurface& read = court;
    for (int round = 0; round < 300; ++round) {
        const std::vector<uint32_t> before(read.data(), read.data() + 120 * 80);
        // The snapshot and the cleared region must start from the same moment. The picture itself
        // carries over from round to round.
        court.clearDirty();
        const int ops = 1 + static_cast<int>(rng() % 40);  // past the slots now and then
        for (int i = 0; i < ops; ++i) {
            court.setForeground(rng() & 0xFFFFFF);
            court.setPenWidth(static_cast<int16_t>(rng() % 7));
            switch (rng() % 5) {
                case 0: court.line(coord(120), coord(80), coord(120), coord(80)); break;
                case 1: court.box(coord(120), coord(80), coord(120), coord(80)); break;
                case 2: court.point(coord(120), coord(80)); break;
                case 3: court.setPixel(static_cast<int>(rng() % 130) - 5, static_cast<int>(rng() % 90) - 5, rng()); break;
                default:
                    // Source corners run from -10 to 69 on a 60 by 60 source, and a width or
                    // height may be 0.
                    PixelSurface::blit(court, static_cast<int32_t>(rng() % 160) - 40, static_cast<int32_t>(rng() % 120) - 40,
                                       static_cast<int32_t>(rng() % 60), static_cast<int32_t>(rng() % 60), source,
                                       static_cast<int32_t>(rng() % 80) - 10, static_cast<int32_t>(rng() % 80) - 10,
                                       static_cast<RasterOp>(rng() % 3));
            }
        }
        ASSERT_LE(court.dirtyCount(), PixelSurface::kDirtySlots);
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 120; ++x) {
                // Unchanged pixels are skipped: the region may be larger than the change, but not
                // smaller.
                if (read.pixel(x, y) == before[static_cast<size_t>(y) * 120 + x]) continue;
                ASSERT_TRUE(inDirtyRegion(court, x, y)) << "round " << round << ": (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(DirtyRegion, ReadingMarksNothingAndWritingAccessMarksAll) {
    PixelSurface s(10, 10, 0);
    s.clearDirty();
    const PixelSurface& read = s;
    EXPECT_EQ(read.data()[0], 0u);
    EXPECT_EQ(read.pixel(3, 3), 0u);
    EXPECT_EQ(s.dirtyCount(), 0);
    // Index 55 is pixel (5, 5), yet both corners must be dirty afterwards: data() hands out a
    // pointer and cannot see where it is written.
    s.data()[55] = 1;
    ASSERT_EQ(s.dirtyCount(), 1);
    EXPECT_TRUE(inDirtyRegion(s, 0, 0));
    EXPECT_TRUE(inDirtyRegion(s, 9, 9));
}

}  // namespace
}  // namespace plumetta
