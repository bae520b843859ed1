#include <gtest/gtest.h>

#include "toolkit/pixel_surface.h"

namespace plumetta {
namespace {

struct BlitCase {
    RasterOp op;
    uint32_t src, dst, expected;
};

TEST(PixelSurface, RasterOpsAreExactOnTheRgbBits) {
    const BlitCase cases[] = {
        {RasterOp::SrcCopy, 0x123456, 0xABCDEF, 0x123456},
        {RasterOp::SrcPaint, 0x00FF0F, 0x8000F0, 0x80FFFF},
        {RasterOp::SrcAnd, 0xFF7F7F, 0x9CC0FF, 0x9C407F},
        {RasterOp::SrcPaint, 0x000000, 0x345678, 0x345678},  // a black mask leaves the court alone
        {RasterOp::SrcAnd, 0xFFFFFF, 0x345678, 0x345678},    // white colour cells too
    };
    for (const auto& c : cases) {
        PixelSurface src(4, 4, c.src), dst(4, 4, c.dst);
        PixelSurface::blit(dst, 1, 1, 2, 2, src, 0, 0, c.op);
        EXPECT_EQ(dst.pixel(1, 1), c.expected);
        EXPECT_EQ(dst.pixel(2, 2), c.expected);
        EXPECT_EQ(dst.pixel(0, 0), c.dst & 0xFFFFFF);
        EXPECT_EQ(dst.pixel(3, 3), c.dst & 0xFFFFFF);
    }
}

TEST(PixelSurface, BlitIsClippedAtBothSurfacesEdges) {
    PixelSurface src(3, 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) src.setPixel(x, y, static_cast<uint32_t>(10 * y + x + 1));
    PixelSurface dst(4, 4, 0xFFFFFF);
    // Reaches past the destination's left and top, and past the source's right.
    PixelSurface::blit(dst, -1, -1, 10, 10, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.pixel(0, 0), 12u);  // source (1, 1)
    EXPECT_EQ(dst.pixel(1, 1), 23u);  // source (2, 2)
    EXPECT_EQ(dst.pixel(2, 0), 0xFFFFFFu);  // beyond the source: untouched
    EXPECT_EQ(dst.pixel(0, 2), 0xFFFFFFu);
    EXPECT_EQ(dst.pixelsWritten(), 4u);
    // Far off, and negative sizes: nothing happens and nothing overflows.
    PixelSurface::blit(dst, 2000000000, 5, 100, 100, src, 0, 0, RasterOp::SrcCopy);
    PixelSurface::blit(dst, 0, 0, -5, 3, src, 0, 0, RasterOp::SrcCopy);
    PixelSurface::blit(dst, 0, 0, 3, 3, src, -2000000000, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.pixelsWritten(), 4u);
}

TEST(PixelSurface, ShuttleDotLiesInsideItsEraseRectangle) {
    // The dot of width 5 must be covered by the 5 x 6 rectangle at
    // (x - 2, y - 2), both rounded half to even, wherever it lands.
    const float positions[] = {100.0f, 100.5f, 101.5f, 100.49f, 100.51f, -0.48f, 799.5f};
    for (float x : positions) {
        for (float y : positions) {
            PixelSurface s(820, 820, 0xFFFFFF);
            s.setPenWidth(5);
            s.point(x + 10, y + 10);
            const int ex = toPixel(static_cast<double>(x + 10) - 2);
            const int ey = toPixel(static_cast<double>(y + 10) - 2);
            int inside = 0;
            for (int py = 0; py < s.height(); ++py)
                for (int px = 0; px < s.width(); ++px)
                    if (s.pixel(px, py) == 0) {
                        EXPECT_TRUE(px >= ex && px < ex + 5 && py >= ey && py < ey + 6) << x << "," << y;
                        ++inside;
                    }
            EXPECT_EQ(inside, 25);
        }
    }
}

TEST(PixelSurface, LinesAndBoxesIncludeTheirEndPoints) {
    PixelSurface s(10, 10, 0xFFFFFF);
    s.line(1, 1, 1, 4);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(s.pixel(1, y), 0u);
    EXPECT_EQ(s.pixel(1, 5), 0xFFFFFFu);
    PixelSurface b(10, 10, 0xFFFFFF);
    b.box(2.4f, 2.6f, 6.5f, 5.5f);  // rounds to (2, 3) - (6, 6)
    EXPECT_EQ(b.pixel(2, 3), 0u);
    EXPECT_EQ(b.pixel(6, 6), 0u);
    EXPECT_EQ(b.pixel(4, 3), 0u);
    EXPECT_EQ(b.pixel(4, 4), 0xFFFFFFu);  // an outline, not filled
    EXPECT_EQ(b.pixel(7, 6), 0xFFFFFFu);
    EXPECT_EQ(toPixel(600.5), 600);
    EXPECT_EQ(toPixel(601.5), 602);
}

}  // namespace
}  // namespace plumetta
