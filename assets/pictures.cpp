#include "assets/pictures.h"

#include <QImage>
#include <QString>

#include "window/layout.h"

// Q_INIT_RESOURCE declares the resource's initialiser in the namespace it is
// used in, so it is called from the global one. A static library's resource
// is only linked into a program when something refers to it; this does.
static void registerPictures() { Q_INIT_RESOURCE(plumetta_pictures); }

namespace plumetta {

namespace {

// Decodes a picture into a surface of the size the window expects. BMP
// decoding is built into QtGui, so no application object is needed.
PixelSurface decode(const char* resource, int width, int height) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    PixelSurface surface(width, height, 0x000000);
    const QImage image = QImage(QString::fromLatin1(resource)).convertToFormat(QImage::Format_RGB32);
    // A picture of another size would be read out of bounds; leave black.
    if (image.width() != width || image.height() != height) return surface;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint32_t* out = surface.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) out[x] = line[x] & 0xFFFFFF;
    }
    return surface;
}

}  // namespace

PixelSurface loadBackground() { return decode(":/pictures/background.bmp", layout::kBackWidth, layout::kBackHeight); }

PixelSurface loadSpriteSheet() { return decode(":/pictures/sprites.bmp", layout::kCharWidth, layout::kCharHeight); }

}  // namespace plumetta
