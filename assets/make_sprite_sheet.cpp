// Builds the sprite sheet from the text grid of the player's frames.
//
//   make_sprite_sheet FIGURES.txt OUT.bmp
//
// Row y 0 holds the player: each frame's colour cell and its mask cell. Row
// y 50 holds the computer: the same cells mirrored left to right, its suit
// recoloured, and its two idle frames traded, so that while the player's
// head leans forward the computer's leans back. Rows from y 100 down are
// never drawn from and stay white.
//
// The grid file: lines starting with ';' are comments;
//   legend CHAR R G B inside|outside [R G B]   a pixel kind, with the colour
//                                              the computer wears instead
//   cells C/M C/M ...                          colour and mask cell of each
//                                              column of frames
//   NN FRAME FRAME ...                         grid row NN, 10 chars a frame
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/bmp_writer.h"

namespace {

using plumetta::bmp::Rgb;

constexpr int kSheetWidth = 120;
constexpr int kSheetHeight = 200;
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 50;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

struct PixelKind {
    Rgb player;
    Rgb computer;
    bool inside;
};

struct Frame {
    int colourCell;
    int maskCell;
    std::vector<std::string> rows;
};

struct Figures {
    std::map<char, PixelKind> legend;
    std::vector<Frame> frames;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "make_sprite_sheet: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

bool readColour(std::istringstream& in, Rgb& c) {
    int r = -1, g = -1, b = -1;
    if (!(in >> r >> g >> b)) return false;
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
    c = Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    return true;
}

Figures readFigures(const std::string& path) {
    std::ifstream file(path);
    if (!file) fail(path, "cannot open");
    Figures fig;
    std::string line;
    int lineNo = 0;
    int gridRow = 0;
    while (std::getline(file, line)) {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == ';') continue;
        if (word == "legend") {
            std::string symbol, side;
            PixelKind kind{};
            if (!(in >> symbol) || symbol.size() != 1 || !readColour(in, kind.player) || !(in >> side) ||
                (side != "inside" && side != "outside"))
                fail(where, "expected: legend CHAR R G B inside|outside [R G B]");
            kind.inside = side == "inside";
            kind.computer = kind.player;
            if (in >> std::ws && !in.eof() && !readColour(in, kind.computer)) fail(where, "bad computer colour");
            // A mask only hides what is white: anything outside the figure
            // must be white in its colour cell, or it would tint the court.
            if (!kind.inside && (kind.player != kWhite || kind.computer != kWhite))
                fail(where, "a pixel outside the figure must be white");
            if (!fig.legend.emplace(symbol[0], kind).second) fail(where, "legend character given twice");
        } else if (word == "cells") {
            std::string pair;
            while (in >> pair) {
                int colour = -1, mask = -1;
                char slash = 0;
                std::istringstream p(pair);
                if (!(p >> colour >> slash >> mask) || slash != '/' || colour < 0 || mask < 0 ||
                    colour % kCellWidth != 0 || mask % kCellWidth != 0 || colour + kCellWidth > kSheetWidth ||
                    mask + kCellWidth > kSheetWidth)
                    fail(where, "bad cell pair " + pair);
                fig.frames.push_back(Frame{colour, mask, {}});
            }
        } else {
            if (fig.frames.empty()) fail(where, "grid row before the cells line");
            if (word != (gridRow < 10 ? "0" : "") + std::to_string(gridRow))
                fail(where, "expected grid row " + std::to_string(gridRow));
            for (Frame& f : fig.frames) {
                std::string cells;
                if (!(in >> cells) || cells.size() != kCellWidth) fail(where, "each frame needs 10 pixels");
                for (char c : cells)
                    if (!fig.legend.count(c)) fail(where, std::string("character not in the legend: ") + c);
                f.rows.push_back(cells);
            }
            std::string extra;
            if (in >> extra) fail(where, "more frames than cells");
            ++gridRow;
        }
    }
    if (fig.frames.empty()) fail(path, "no cells line");
    if (gridRow != kCellHeight) fail(path, "the grid needs 50 rows");
    return fig;
}

class Sheet {
public:
    explicit Sheet(std::vector<Rgb>& palette) : palette_(palette), indices_(kSheetWidth * kSheetHeight) {
        const uint8_t white = index(kWhite);
        std::fill(indices_.begin(), indices_.end(), white);
    }

    void set(int x, int y, Rgb c) { indices_[static_cast<size_t>(y) * kSheetWidth + x] = index(c); }

    // Draws one frame into its colour cell and its silhouette into its mask
    // cell, at the top of the row `top`, mirrored if asked.
    void drawFrame(const Figures& fig, const Frame& frame, int colourCell, int maskCell, int top, bool computer) {
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                const char symbol = frame.rows[y][computer ? kCellWidth - 1 - x : x];
                const PixelKind& kind = fig.legend.at(symbol);
                set(colourCell + x, top + y, computer ? kind.computer : kind.player);
                set(maskCell + x, top + y, kind.inside ? kWhite : kBlack);
            }
        }
    }

    const std::vector<uint8_t>& indices() const { return indices_; }

private:
    uint8_t index(Rgb c) {
        for (size_t i = 0; i < palette_.size(); ++i)
            if (palette_[i] == c) return static_cast<uint8_t>(i);
        if (palette_.size() == 256) fail("palette", "more than 256 colours");
        palette_.push_back(c);
        return static_cast<uint8_t>(palette_.size() - 1);
    }

    std::vector<Rgb>& palette_;
    std::vector<uint8_t> indices_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sprite_sheet FIGURES.txt OUT.bmp\n");
        return 2;
    }
    const Figures fig = readFigures(argv[1]);

    // Black and white first: the masks work on their bits.
    std::vector<Rgb> palette{kBlack, kWhite};
    for (const auto& [symbol, kind] : fig.legend) {
        (void)symbol;
        for (Rgb c : {kind.player, kind.computer}) {
            bool known = false;
            for (Rgb p : palette) known = known || p == c;
            if (!known) palette.push_back(c);
        }
    }
    Sheet sheet(palette);

    // The idle frames sit in cells 0 and 10; the computer wears them the
    // other way round.
    auto idleTwin = [&](const Frame& f) -> const Frame* {
        const int twin = f.colourCell == 0 ? 10 : f.colourCell == 10 ? 0 : -1;
        for (const Frame& g : fig.frames)
            if (twin >= 0 && g.colourCell == twin) return &g;
        return nullptr;
    };
    for (const Frame& f : fig.frames) {
        sheet.drawFrame(fig, f, f.colourCell, f.maskCell, 0, false);
        const Frame* twin = idleTwin(f);
        sheet.drawFrame(fig, twin ? *twin : f, f.colourCell, f.maskCell, kCellHeight, true);
    }

    if (!plumetta::bmp::writeIndexed(argv[2], kSheetWidth, kSheetHeight, palette, sheet.indices())) {
        std::fprintf(stderr, "make_sprite_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
