#pragma once
// The surface half of the toolkit, shared by the Qt window and the headless
// harness: the three picture surfaces of the layout and the operations on them.
#include <array>
#include <memory>
#include <random>

#include "toolkit/pixel_surface.h"
#include "toolkit/toolkit.h"

namespace plumetta {

class SurfaceToolkit : public Toolkit {
public:
    // Creates the court surface at its layout size; the hidden surfaces hold
    // the two pictures and take their sizes from them.
    SurfaceToolkit(PixelSurface background, PixelSurface spriteSheet);

    PixelSurface& surface(SurfaceId s) { return *surfaces_[static_cast<size_t>(s)]; }
    const PixelSurface& surface(SurfaceId s) const { return *surfaces_[static_cast<size_t>(s)]; }

    float width(SurfaceId s) override { return static_cast<float>(surface(s).width()); }
    float height(SurfaceId s) override { return static_cast<float>(surface(s).height()); }
    void setPenWidth(SurfaceId s, int16_t w) override { surface(s).setPenWidth(w); }
    void line(SurfaceId s, float x1, float y1, float x2, float y2) override { surface(s).line(x1, y1, x2, y2); }
    void box(SurfaceId s, float x1, float y1, float x2, float y2) override { surface(s).box(x1, y1, x2, y2); }
    void point(SurfaceId s, float x, float y) override { surface(s).point(x, y); }
    void bitBlt(SurfaceId dst, int32_t x, int32_t y, int32_t w, int32_t h, SurfaceId src, int32_t sx,
                int32_t sy, RasterOp op) override {
        PixelSurface::blit(surface(dst), x, y, w, h, surface(src), sx, sy, op);
    }

    // Never seeded: every run draws the same sequence.
    float random() override {
        return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::array<std::unique_ptr<PixelSurface>, 3> surfaces_;
    std::mt19937 random_;
};

}  // namespace plumetta
