#include "assets/pictures.h"

#include "window/layout.h"

namespace plumetta {

// Plain colours until the pictures are drawn.
PixelSurface loadBackground() { return PixelSurface(layout::kBackWidth, layout::kBackHeight, 0x9CC0FF); }

PixelSurface loadSpriteSheet() { return PixelSurface(layout::kCharWidth, layout::kCharHeight, 0xFFFFFF); }

}  // namespace plumetta
