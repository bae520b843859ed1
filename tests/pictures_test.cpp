// The two pictures the window carries: their files as the build makes them,
// and the surfaces the game decodes from its resources.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "toolkit/pixel_surface.h"

namespace plumetta {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kPink = 0xFF7F7F;

constexpr uint32_t kSky = 0x9CC0FF;
constexpr uint32_t kSun = 0xFFFBB9;
constexpr uint32_t kSea = 0x002FFF;
constexpr uint32_t kWetSand = 0xD0B762;
constexpr uint32_t kDrySand = 0xE5CC6C;

constexpr int kCellW = 10;
constexpr int kCellH = 50;
constexpr int kPlayerRow = 0;
constexpr int kCpuRow = 50;

// Colour cell and the mask cell it is copied through.
struct CellPair {
    int colour;
    int mask;
};
constexpr CellPair kPairs[] = {{0, 20}, {10, 30}, {40, 80}, {50, 90}, {60, 100}, {70, 110}};

const PixelSurface& sheet() {
    static const PixelSurface s = loadSpriteSheet();
    return s;
}

const PixelSurface& background() {
    static const PixelSurface s = loadBackground();
    return s;
}

// --- The files ----------------------------------------------------------

std::vector<uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

struct BmpInfo {
    uint32_t offset, width, bitsPerPixel, compression, paletteEntries;
    int32_t height;
};

BmpInfo parseBmp(const std::vector<uint8_t>& b) {
    EXPECT_GE(b.size(), 54u);
    EXPECT_EQ(b.at(0), 'B');
    EXPECT_EQ(b.at(1), 'M');
    EXPECT_GE(le(b, 14, 4), 40u);  // BITMAPINFOHEADER or a later one
    EXPECT_EQ(le(b, 26, 2), 1u);   // planes
    return BmpInfo{le(b, 10, 4), le(b, 18, 4), le(b, 28, 2), le(b, 30, 4), le(b, 46, 4),
                   static_cast<int32_t>(le(b, 22, 4))};
}

TEST(PictureFiles, SpriteSheetIsAnUncompressedPalettedBitmapOfTheFiveColours) {
    const std::vector<uint8_t> b = readFile(PLUMETTA_SPRITE_SHEET_BMP);
    ASSERT_FALSE(b.empty()) << PLUMETTA_SPRITE_SHEET_BMP;
    const BmpInfo info = parseBmp(b);
    EXPECT_EQ(info.width, 120u);
    EXPECT_EQ(std::abs(info.height), 200);
    EXPECT_EQ(info.bitsPerPixel, 8u);
    EXPECT_EQ(info.compression, 0u);
    const uint32_t entries = info.paletteEntries == 0 ? 256 : info.paletteEntries;
    EXPECT_EQ(entries, 256u);
    const size_t paletteAt = 14 + le(b, 14, 4);
    const std::set<uint32_t> five{kBlack, kWhite, kGrey, kRed, kPink};
    std::vector<uint32_t> palette(entries);
    for (uint32_t i = 0; i < entries; ++i) palette[i] = le(b, paletteAt + 4 * i, 3);  // BGR, read as 0xRRGGBB

    // Every pixel of the two rows of cells names a palette entry holding one
    // of the five colours, and all five are used.
    ASSERT_GE(b.size(), info.offset + 120u * 200u);
    std::set<uint32_t> used;
    for (int y = 0; y < 100; ++y) {
        const int fileRow = info.height > 0 ? 199 - y : y;
        for (int x = 0; x < 120; ++x) {
            const uint8_t index = b[info.offset + static_cast<size_t>(fileRow) * 120 + x];
            ASSERT_LT(index, entries);
            ASSERT_TRUE(five.count(palette[index])) << "pixel " << x << "," << y;
            used.insert(palette[index]);
        }
    }
    EXPECT_EQ(used, five);
}

TEST(PictureFiles, BackgroundIsAnUncompressed24BitBitmap) {
    const std::vector<uint8_t> b = readFile(PLUMETTA_BACKGROUND_BMP);
    ASSERT_FALSE(b.empty()) << PLUMETTA_BACKGROUND_BMP;
    const BmpInfo info = parseBmp(b);
    EXPECT_EQ(info.width, 933u);
    EXPECT_EQ(std::abs(info.height), 595);
    EXPECT_EQ(info.bitsPerPixel, 24u);
    EXPECT_EQ(info.compression, 0u);
    EXPECT_GE(b.size(), info.offset + 2800u * 595u);  // rows padded to four bytes
}

// --- The sprite sheet ---------------------------------------------------

TEST(SpriteSheet, HoldsOnlyTheFiveColoursEachFigureInItsOwn) {
    const PixelSurface& s = sheet();
    ASSERT_EQ(s.width(), 120);
    ASSERT_EQ(s.height(), 200);
    for (int y = 0; y < 100; ++y) {
        const bool player = y < kCpuRow;
        for (int x = 0; x < 120; ++x) {
            const uint32_t c = s.pixel(x, y);
            const bool allowed = c == kBlack || c == kWhite || c == kPink || c == (player ? kGrey : kRed);
            ASSERT_TRUE(allowed) << std::hex << c << " at " << std::dec << x << "," << y;
        }
    }
}

// Pixels of a colour cell reachable from the cell's border through white:
// the ground around the figure, as against white inside it (the hat band).
std::array<std::array<bool, kCellW>, kCellH> outsideOf(const PixelSurface& s, int cx, int cy) {
    std::array<std::array<bool, kCellW>, kCellH> out{};
    std::vector<std::pair<int, int>> todo;
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x)
            if ((x == 0 || y == 0 || x == kCellW - 1 || y == kCellH - 1) && s.pixel(cx + x, cy + y) == kWhite)
                todo.push_back({x, y});
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= kCellW || y >= kCellH || out[y][x] || s.pixel(cx + x, cy + y) != kWhite)
            continue;
        out[y][x] = true;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return out;
}

TEST(SpriteSheet, EachMaskIsTheSilhouetteOfItsColourCell) {
    const PixelSurface& s = sheet();
    for (int row : {kPlayerRow, kCpuRow}) {
        for (const CellPair& p : kPairs) {
            SCOPED_TRACE("row " + std::to_string(row) + ", colour cell " + std::to_string(p.colour));
            const auto outside = outsideOf(s, p.colour, row);
            int insideWhite = 0;
            for (int y = 0; y < kCellH; ++y) {
                for (int x = 0; x < kCellW; ++x) {
                    const uint32_t colour = s.pixel(p.colour + x, row + y);
                    const uint32_t mask = s.pixel(p.mask + x, row + y);
                    // White over the whole figure, the white inside it
                    // included; black over the ground around it.
                    ASSERT_EQ(mask, outside[y][x] ? kBlack : kWhite) << x << "," << y;
                    if (colour == kWhite && !outside[y][x]) ++insideWhite;
                }
            }
            // The hat band is the only white inside the figure: two pixels
            // in row 7, enclosed by the crown.
            EXPECT_EQ(insideWhite, 2);
            int band = 0;
            for (int x = 0; x < kCellW; ++x) band += s.pixel(p.colour + x, row + 7) == kWhite && !outside[7][x];
            EXPECT_EQ(band, 2);
            // The figure fills its cell from the hat's top to the shoes.
            bool top = false, bottom = false;
            for (int x = 0; x < kCellW; ++x) {
                top = top || s.pixel(p.colour + x, row) != kWhite;
                bottom = bottom || s.pixel(p.colour + x, row + kCellH - 1) != kWhite;
            }
            EXPECT_TRUE(top);
            EXPECT_TRUE(bottom);
        }
    }
}

TEST(SpriteSheet, ComputerRowMirrorsThePlayersWithTheIdleFramesTraded) {
    const PixelSurface& s = sheet();
    // The computer's cell and the player's cell it mirrors.
    const std::pair<int, int> sources[] = {{0, 10},  {10, 0},  {20, 30}, {30, 20},  {40, 40},  {50, 50},
                                           {60, 60}, {70, 70}, {80, 80}, {90, 90}, {100, 100}, {110, 110}};
    for (auto [cpuCell, playerCell] : sources) {
        for (int y = 0; y < kCellH; ++y) {
            for (int x = 0; x < kCellW; ++x) {
                const uint32_t mine = s.pixel(playerCell + kCellW - 1 - x, kPlayerRow + y);
                const uint32_t theirs = s.pixel(cpuCell + x, kCpuRow + y);
                ASSERT_EQ(theirs, mine == kGrey ? kRed : mine) << "cell " << cpuCell << " at " << x << "," << y;
            }
        }
    }
}

TEST(SpriteSheet, IdleFrameBLeansTheHeadBackWhileTheBodyStays) {
    const PixelSurface& s = sheet();
    // The player faces left, so back is to the right; the brim (row 8) moves
    // 2 pixels, the rest of the head 3.
    for (int y = 0; y < kCellH; ++y) {
        const int shift = y > 14 ? 0 : y == 8 ? 2 : 3;
        for (int x = 0; x < kCellW; ++x) {
            const uint32_t a = x - shift >= 0 ? s.pixel(x - shift, y) : kWhite;
            ASSERT_EQ(s.pixel(10 + x, y), a) << x << "," << y;
        }
        for (int x = kCellW - shift; x < kCellW; ++x) ASSERT_EQ(s.pixel(x, y), kWhite) << "stays inside its cell";
    }
}

TEST(SpriteSheet, MaskThenColourChangesNothingOutsideTheFigure) {
    const PixelSurface& s = sheet();
    // Grounds that catch a wrong bit: all black, all white, the scene
    // itself, and a pattern of every bit.
    std::vector<PixelSurface> grounds;
    grounds.emplace_back(kCellW, kCellH, kBlack);
    grounds.emplace_back(kCellW, kCellH, kWhite);
    PixelSurface shore(kCellW, kCellH, 0);
    PixelSurface::blit(shore, 0, 0, kCellW, kCellH, background(), 395, 400, RasterOp::SrcCopy);
    grounds.push_back(shore);
    PixelSurface noise(kCellW, kCellH, 0);
    uint32_t v = 12345;
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) noise.setPixel(x, y, v = v * 1103515245u + 12345u);
    grounds.push_back(noise);

    for (int row : {kPlayerRow, kCpuRow}) {
        for (const CellPair& p : kPairs) {
            for (const PixelSurface& ground : grounds) {
                PixelSurface court = ground;
                PixelSurface::blit(court, 0, 0, kCellW, kCellH, s, p.mask, row, RasterOp::SrcPaint);
                PixelSurface::blit(court, 0, 0, kCellW, kCellH, s, p.colour, row, RasterOp::SrcAnd);
                for (int y = 0; y < kCellH; ++y) {
                    for (int x = 0; x < kCellW; ++x) {
                        const bool inside = s.pixel(p.mask + x, row + y) == kWhite;
                        const uint32_t want = inside ? s.pixel(p.colour + x, row + y) : ground.pixel(x, y);
                        ASSERT_EQ(court.pixel(x, y), want) << "cell " << p.colour << " row " << row << " at " << x
                                                           << "," << y;
                    }
                }
            }
        }
    }
}

// --- The background -----------------------------------------------------

TEST(Background, PaintsTheSkyAndTheSun) {
    const PixelSurface& b = background();
    ASSERT_EQ(b.width(), 933);
    ASSERT_EQ(b.height(), 595);
    // Open sky, away from the sun, the streaks and the ship.
    for (auto [x, y] : {std::pair{0, 0}, {400, 10}, {932, 0}, {700, 150}, {20, 200}, {600, 319}, {300, 319}})
        EXPECT_EQ(b.pixel(x, y), kSky) << x << "," << y;
    // A round disc centred at (159, 60): 45 pixels across at full colour,
    // 53 with the rim that fades into the sky.
    for (int y = 0; y < 130; ++y) {
        for (int x = 90; x < 230; ++x) {
            const double d2 = (x - 159.0) * (x - 159.0) + (y - 60.0) * (y - 60.0);
            const uint32_t c = b.pixel(x, y);
            if (d2 <= 22.0 * 22.0) {
                ASSERT_EQ(c, kSun) << x << "," << y;
            } else if (d2 >= 26.5 * 26.5) {
                ASSERT_EQ(c, kSky) << x << "," << y;
            } else if (d2 >= 23.0 * 23.0 && d2 <= 25.5 * 25.5) {
                ASSERT_TRUE(c != kSky && c != kSun) << "the rim, at " << x << "," << y;
            }
        }
    }
    for (int y : {60}) {
        int sun = 0, disc = 0;
        for (int x = 0; x < 933; ++x) {
            sun += b.pixel(x, y) == kSun;
            disc += b.pixel(x, y) != kSky;
        }
        EXPECT_EQ(sun, 45);
        EXPECT_EQ(disc, 53);
    }
}

TEST(Background, ShipStandsOnTheHorizonInWhiteAndGrey) {
    const PixelSurface& b = background();
    std::set<uint32_t> shipColours;
    for (int y = 300; y < 320; ++y) {
        for (int x = 0; x < 933; ++x) {
            const uint32_t c = b.pixel(x, y);
            if (x >= 475 && x <= 536 && y >= 304) {
                shipColours.insert(c);
            } else {
                ASSERT_EQ(c, kSky) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(shipColours.count(kWhite));
    EXPECT_EQ(shipColours.size(), 3u) << "white, its grey shadow, and the sky around it";
    EXPECT_EQ(b.pixel(500, 314), kWhite);
}

TEST(Background, HorizonBlendsIntoTheDeepBlueSea) {
    const PixelSurface& b = background();
    uint32_t above = kSky;
    for (int y = 320; y <= 322; ++y) {
        const uint32_t c = b.pixel(0, y);
        for (int x = 0; x < 933; ++x) ASSERT_EQ(b.pixel(x, y), c) << x << "," << y;
        EXPECT_EQ(c & 0xFF, 0xFFu) << "blue";
        EXPECT_LT(c >> 16, above >> 16) << "darkening row by row, row " << y;
        EXPECT_GT(c >> 16, kSea >> 16);
        above = c;
    }
    // The open sea is plain deep blue right down to the first sparkles,
    // which puts the net's upper part against it.
    for (int y = 323; y < 424; ++y)
        for (int x = 0; x < 933; ++x) ASSERT_EQ(b.pixel(x, y), kSea) << x << "," << y;
}

TEST(Background, WaterMeetsTheSandWithFoamThenWetAndDrySand) {
    const PixelSurface& b = background();
    int foamColumns = 0;
    int sparkles = 0;
    for (int x = 0; x < 933; ++x) {
        // Down each column: sea (with sparkles), foam, then sand, in that
        // order, the edge within rows 424 to 441.
        int y = 424;
        while (y <= 441 && b.pixel(x, y) != kWetSand) ++y;
        ASSERT_LE(y, 442) << "column " << x;
        const int sand = y;
        ASSERT_EQ(b.pixel(x, sand - 1), kWhite) << "foam above the sand, column " << x;
        ++foamColumns;
        for (int yy = 424; yy < sand; ++yy) {
            const uint32_t c = b.pixel(x, yy);
            ASSERT_TRUE(c == kSea || c == kWhite) << x << "," << yy;
            if (c == kWhite && b.pixel(x, yy + 1) == kSea) ++sparkles;
        }
        // Wet sand from there, the floor line's row included, dry sand from
        // row 459 at the latest.
        int yy = sand;
        while (yy < 595 && b.pixel(x, yy) != kDrySand) {
            const uint32_t c = b.pixel(x, yy);
            ASSERT_EQ(c, kWetSand) << x << "," << yy;
            ++yy;
        }
        ASSERT_LE(yy, 459) << "column " << x;
        ASSERT_GE(yy, sand + 5) << "a band of wet sand, column " << x;
        // The floor line lies on the sand.
        ASSERT_TRUE(b.pixel(x, 450) == kWetSand || b.pixel(x, 450) == kDrySand) << "column " << x;
    }
    EXPECT_EQ(foamColumns, 933);
    EXPECT_GT(sparkles, 3);
    EXPECT_LT(sparkles, 100);

    // Dry sand with sparse darker dots.
    int dots = 0, total = 0;
    for (int y = 459; y < 595; ++y) {
        for (int x = 0; x < 933; ++x) {
            const uint32_t c = b.pixel(x, y);
            ++total;
            if (c == kDrySand) continue;
            ++dots;
            ASSERT_LT(c >> 16, kDrySand >> 16) << "darker, at " << x << "," << y;
        }
    }
    EXPECT_GT(dots, 0);
    EXPECT_LT(dots * 50, total) << "sparse";
}

}  // namespace
}  // namespace plumetta
