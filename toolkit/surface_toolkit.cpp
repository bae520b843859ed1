/*
 * Fills the three picture slots, each indexed by its SurfaceId value: a blank court at its layout
 * size, then the two given pictures, moved in rather than copied.
 */
#include "toolkit/surface_toolkit.h"

#include <utility>

#include "window/layout.h"

namespace plumetta {

SurfaceToolkit::SurfaceToolkit(PixelSurface background, PixelSurface spriteSheet) {
    auto main = std::make_unique<PixelSurface>(layout::kCourtWidth, layout::kCourtHeight,
                                               layout::kCourtBackColour);
    main->setForeground(layout::kCourtForeColour);
    // surface() dereferences these pointers unchecked, so no slot may stay empty.
    surfaces_[static_cast<size_t>(SurfaceId::picMain)] = std::move(main);
    surfaces_[static_cast<size_t>(SurfaceId::picBack)] = std::make_unique<PixelSurface>(std::move(background));
    surfaces_[static_cast<size_t>(SurfaceId::picChar)] = std::make_unique<PixelSurface>(std::move(spriteSheet));
}

}  // namespace plumetta
