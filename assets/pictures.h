#pragma once
// The two pictures the window carries: the seaside background and the
// sprite sheet of the two figures, decoded from the program's resources.
#include "toolkit/pixel_surface.h"

namespace plumetta {

PixelSurface loadBackground();   // 933 x 595
PixelSurface loadSpriteSheet();  // 120 x 200

}  // namespace plumetta
