#pragma once
// A toolkit that counts how often a frame loop starts: each start copies the
// whole background (933 pixels wide), which no pass does.
#include <cstdint>

#include "toolkit/toolkit.h"

namespace plumetta::testing {

template <typename Base>
class EntryCounting : public Base {
public:
    int entries = 0;
    void bitBlt(SurfaceId dst, int32_t x, int32_t y, int32_t w, int32_t h, SurfaceId src, int32_t sx,
                int32_t sy, RasterOp op) override {
        if (w == 933) ++entries;
        Base::bitBlt(dst, x, y, w, h, src, sx, sy, op);
    }
};

}  // namespace plumetta::testing
