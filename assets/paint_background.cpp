// Paints the seaside scene behind the court, band by band from the sky
// down to the dry sand.
//
//   paint_background OUT.bmp
//
// The court shows the picture's top-left 800 x 500 pixels; the rest is
// painted on so that the picture has its full size. Everything random comes
// from a fixed seed, so every build paints the same picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "assets/bmp_writer.h"
#include "assets/splitmix.h"

namespace {

using plumetta::bmp::Rgb;

constexpr int kWidth = 933;
constexpr int kHeight = 595;

constexpr Rgb kSky{156, 192, 255};
constexpr Rgb kSun{255, 251, 185};
constexpr Rgb kSea{0, 47, 255};
constexpr Rgb kHaze{132, 172, 255};  // the far sea, lighter where it meets the sky
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShipShadow{160, 166, 180};
constexpr Rgb kWetSand{208, 183, 98};
constexpr Rgb kDrySand{229, 204, 108};
constexpr Rgb kSandDot{201, 176, 90};
constexpr Rgb kSandDotLight{214, 190, 100};

constexpr int kHorizon = 320;      // first row of the sea's haze
constexpr int kSeaTop = 323;       // first row of the deep blue
constexpr int kEdgeHighest = 428;  // the water's edge wanders between these rows
constexpr int kEdgeLowest = 441;
constexpr int kSparkleTop = 424;
constexpr int kWetLowest = 458;    // the wet sand ends at this row at the latest

class Random : public plumetta::assets::SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
};

Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (static_cast<double>(y) - x) * t));
    };
    return Rgb{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(kWidth) * kHeight, kSky) {}
    Rgb get(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidth + x]; }
    void set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels_[static_cast<size_t>(y) * kWidth + x] = c;
    }
    void blend(int x, int y, Rgb c, double t) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) set(x, y, mix(get(x, y), c, t));
    }
    void row(int y, int x0, int x1, Rgb c) {
        for (int x = x0; x <= x1; ++x) set(x, y, c);
    }
    const std::vector<Rgb>& pixels() const { return pixels_; }

private:
    std::vector<Rgb> pixels_;
};

// The sun: 45 pixels across at full colour, then a 4-pixel rim that fades
// into the sky, 53 across in all.
void paintSun(Canvas& c) {
    constexpr double cx = 159, cy = 60, full = 22.5, rim = 26.5;
    for (int y = static_cast<int>(cy - rim) - 1; y <= static_cast<int>(cy + rim) + 1; ++y) {
        for (int x = static_cast<int>(cx - rim) - 1; x <= static_cast<int>(cx + rim) + 1; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d <= full) {
                c.set(x, y, kSun);
            } else if (d < rim) {
                const double t = (d - full) / (rim - full);
                c.blend(x, y, kSun, (1 - t) * (1 - t) * 0.85 + 0.1 * (1 - t));
            }
        }
    }
}

// Thin wisps of high cloud: a pale line, thickest in the middle and fading
// out at both ends.
void paintStreak(Canvas& c, int cx, int cy, int halfLength, double strength) {
    constexpr Rgb kPale{228, 238, 255};
    for (int dx = -halfLength; dx <= halfLength; ++dx) {
        const double along = 1.0 - std::pow(std::abs(dx) / static_cast<double>(halfLength + 1), 2.0);
        // A slight droop to the right, as wind-drawn cloud does.
        const int y = cy + (dx > halfLength / 2 ? 1 : 0);
        c.blend(cx + dx, y, kPale, strength * along);
        if (std::abs(dx) < halfLength * 2 / 3) c.blend(cx + dx, y - 1, kPale, strength * along * 0.45);
        if (std::abs(dx) < halfLength / 3) c.blend(cx + dx + 3, y + 1, kPale, strength * along * 0.35);
    }
}

// A small white steamer on the horizon, bow to the left, its lower hull and
// the lee sides of its decks in shadow.
void paintShip(Canvas& c) {
    // Hull, rows 313 to 319: the bow rakes back, the stern is upright.
    for (int y = 313; y <= 319; ++y) {
        const int bow = 475 + (y - 313) * 2 / 3;
        const int stern = 536 - (y >= 318 ? 1 : 0);
        c.row(y, bow, stern, y >= 317 ? kShipShadow : kWhite);
    }
    c.row(316, 478, 534, kShipShadow);  // the line of the deck below the rail
    // Promenade deck, rows 309 to 312, with a row of portholes.
    for (int y = 309; y <= 312; ++y) c.row(y, 486, 527, kWhite);
    for (int x = 489; x <= 524; x += 3) c.set(x, 311, kShipShadow);
    for (int y = 309; y <= 312; ++y) c.row(y, 525, 527, kShipShadow);
    // Bridge, rows 306 to 308.
    for (int y = 306; y <= 308; ++y) c.row(y, 490, 507, kWhite);
    c.row(307, 491, 505, kShipShadow);
    c.set(507, 306, kShipShadow);
    c.set(507, 307, kShipShadow);
    c.set(507, 308, kShipShadow);
    // Funnel, rows 304 to 308, lit from the left.
    for (int y = 304; y <= 308; ++y) {
        c.row(y, 512, 514, kWhite);
        c.row(y, 515, 516, kShipShadow);
    }
    // Masts fore and aft.
    for (int y = 304; y <= 312; ++y) c.set(482, y, kShipShadow);
    for (int y = 305; y <= 312; ++y) c.set(531, y, kShipShadow);
}

// Rows 320 to 322: the haze where the sea meets the sky, darkening into the
// deep blue below.
void paintHorizon(Canvas& c) {
    for (int y = kHorizon; y < kSeaTop; ++y) {
        const double t = (y - kHorizon + 1) / static_cast<double>(kSeaTop - kHorizon + 1);
        c.row(y, 0, kWidth - 1, mix(kHaze, kSea, t));
    }
}

// A wandering line: slow swells with a little roughness on top, within
// [lo, hi].
std::vector<int> raggedLine(Random& rnd, double mid, double swell, double ripple, double rough, int lo, int hi) {
    std::vector<int> line(kWidth);
    const double phase1 = rnd.unit() * 6.28, phase2 = rnd.unit() * 6.28, phase3 = rnd.unit() * 6.28;
    double jitter = 0;
    for (int x = 0; x < kWidth; ++x) {
        jitter = 0.6 * jitter + 0.4 * (rnd.unit() * 2 - 1) * rough;
        const double v = mid + swell * std::sin(x / 53.0 + phase1) + ripple * std::sin(x / 17.0 + phase2) +
                         0.5 * ripple * std::sin(x / 7.3 + phase3) + jitter;
        line[x] = std::clamp(static_cast<int>(std::lround(v)), lo, hi);
    }
    return line;
}

void paintShore(Canvas& c, Random& rnd) {
    const std::vector<int> edge = raggedLine(rnd, 434.5, 3.5, 1.6, 1.3, kEdgeHighest, kEdgeLowest);
    const std::vector<int> wetEnd = raggedLine(rnd, 452.5, 3.0, 1.4, 1.0, 447, kWetLowest);
    for (int x = 0; x < kWidth; ++x) {
        for (int y = kSeaTop; y < kHeight; ++y) {
            Rgb colour = kDrySand;
            if (y < edge[x]) colour = kSea;
            else if (y <= std::max(wetEnd[x], edge[x] + 6)) colour = kWetSand;
            c.set(x, y, colour);
        }
    }
    // The foam: a white line that rides on the edge, two pixels thick where
    // the wave has just broken and one where it thins out.
    double thick = 0;
    for (int x = 0; x < kWidth; ++x) {
        thick = 0.85 * thick + 0.15 * rnd.unit();
        const int top = edge[x] - (thick > 0.5 ? 2 : 1);
        for (int y = top; y < edge[x]; ++y) c.set(x, y, kWhite);
        // Breaking water spills a pixel onto the sand here and there.
        if (rnd.unit() < 0.08) c.set(x, edge[x], kWhite);
    }
    // Sparkles on the water just above the foam: single glints and short
    // dashes, never touching the foam.
    for (int i = 0; i < 26; ++i) {
        const int x = rnd.below(kWidth - 4);
        const int y = kSparkleTop + rnd.below(6);
        const int length = 1 + rnd.below(3);
        bool clear = true;
        for (int dx = 0; dx < length; ++dx) clear = clear && y <= edge[x + dx] - 4;
        if (!clear) continue;
        for (int dx = 0; dx < length; ++dx) c.set(x + dx, y, kWhite);
    }
    // Sparse darker grains on the dry sand.
    for (int y = kWetLowest + 1; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (c.get(x, y) != kDrySand) continue;
            const double r = rnd.unit();
            if (r < 0.006) c.set(x, y, kSandDot);
            else if (r < 0.012) c.set(x, y, kSandDotLight);
        }
    }
    // A few pebbles: two-pixel dots, sparser still.
    for (int i = 0; i < 90; ++i) {
        const int x = rnd.below(kWidth - 1);
        const int y = kWetLowest + 3 + rnd.below(kHeight - kWetLowest - 3);
        c.set(x, y, kSandDot);
        c.set(x + 1, y, kSandDot);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_background OUT.bmp\n");
        return 2;
    }
    Canvas canvas;
    Random rnd(0x5EA51DE);
    paintSun(canvas);
    paintStreak(canvas, 108, 291, 26, 0.35);
    paintStreak(canvas, 217, 216, 18, 0.30);
    paintStreak(canvas, 246, 215, 12, 0.25);
    paintShip(canvas);
    paintHorizon(canvas);
    paintShore(canvas, rnd);
    if (!plumetta::bmp::writeRgb(argv[1], kWidth, kHeight, canvas.pixels())) {
        std::fprintf(stderr, "paint_background: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
