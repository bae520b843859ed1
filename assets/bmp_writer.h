#pragma once
// Writes uncompressed Windows bitmaps for the build-time picture tools:
// 8 bits per pixel with a palette, or 24 bits per pixel. Pixels are given
// top row first; the file stores them bottom row first, each row padded to
// four bytes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plumetta::bmp {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

namespace detail {

inline void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The 14-byte file header and the 40-byte info header.
inline std::vector<uint8_t> headers(int width, int height, int bitsPerPixel, uint32_t paletteEntries,
                                    uint32_t imageBytes) {
    const uint32_t offset = 14 + 40 + paletteEntries * 4;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + imageBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));  // positive: bottom row first
    put16(out, 1);
    put16(out, static_cast<uint32_t>(bitsPerPixel));
    put32(out, 0);  // BI_RGB, uncompressed
    put32(out, imageBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, paletteEntries);
    put32(out, 0);
    return out;
}

inline bool save(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline size_t stride(int width, int bytesPerPixel) {
    return (static_cast<size_t>(width) * bytesPerPixel + 3) / 4 * 4;
}

}  // namespace detail

// A full 256-entry palette is written; entries beyond `palette` are black.
inline bool writeIndexed(const std::string& path, int width, int height, const std::vector<Rgb>& palette,
                         const std::vector<uint8_t>& indices) {
    if (palette.size() > 256 || indices.size() != static_cast<size_t>(width) * height) return false;
    const size_t rowBytes = detail::stride(width, 1);
    std::vector<uint8_t> out =
        detail::headers(width, height, 8, 256, static_cast<uint32_t>(rowBytes * height));
    for (size_t i = 0; i < 256; ++i) {
        const Rgb c = i < palette.size() ? palette[i] : Rgb{0, 0, 0};
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = indices.data() + static_cast<size_t>(y) * width;
        out.insert(out.end(), row, row + width);
        out.resize(out.size() + rowBytes - width, 0);
    }
    return detail::save(path, out);
}

inline bool writeRgb(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
    if (pixels.size() != static_cast<size_t>(width) * height) return false;
    const size_t rowBytes = detail::stride(width, 3);
    std::vector<uint8_t> out = detail::headers(width, height, 24, 0, static_cast<uint32_t>(rowBytes * height));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixels[static_cast<size_t>(y) * width + x];
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        out.resize(out.size() + rowBytes - static_cast<size_t>(width) * 3, 0);
    }
    return detail::save(path, out);
}

}  // namespace plumetta::bmp
