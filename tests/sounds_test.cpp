// The five sound cues the build puts beside the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file name and the longest playing time allowed for it, in seconds.
struct Cue {
    const char* name;
    double maxSeconds;
};

// Reads a little-endian number by starting at its highest byte and shifting each lower one in:
// bytes 0x10 0x27 give 0x27 << 8 | 0x10 = 10000. An offset past the end makes at() throw, so a
// cut-off file fails the test.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

TEST(SoundCues, AreShortAudibleMonoPcmWavs) {
    // The stroke, net and landing cues must end quickly: a cue asked for
    // while another plays is dropped.
    const Cue cues[] = {{"shot.wav", 0.5}, {"net.wav", 1.0}, {"drop.wav", 1.0}, {"win.wav", 1.6}, {"lose.wav", 1.6}};
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.name);
        const std::string path = std::string(PLUMETTA_SOUND_DIR) + "/" + cue.name;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
        // 44 bytes is the least a PCM file can hold: 12 for the RIFF header, 8 + 16 for "fmt " and
        // 8 for the "data" header.
        ASSERT_GE(b.size(), 44u);
        ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
        // The RIFF size leaves out its own tag and size field, hence the 8.
        EXPECT_EQ(le(b, 4, 4), b.size() - 8);

        // Walk the chunks for "fmt " and "data".
        size_t fmt = 0, data = 0;
        uint32_t dataBytes = 0;
        for (size_t at = 12; at + 8 <= b.size();) {
            const std::string id(b.begin() + at, b.begin() + at + 4);
            const uint32_t size = le(b, at + 4, 4);
            if (id == "fmt ") fmt = at + 8;
            if (id == "data") data = at + 8, dataBytes = size;
            // Chunks are padded to an even length that their size does not count: a size of 5
            // moves on by 8 + 5 + 1 = 14.
            at += 8 + size + (size & 1);
        }
        // No chunk body can start at 0, so 0 still means that the chunk was not found.
        ASSERT_NE(fmt, 0u);
        ASSERT_NE(data, 0u);
        EXPECT_EQ(le(b, fmt, 2), 1u) << "PCM";
        EXPECT_EQ(le(b, fmt + 2, 2), 1u) << "mono";
        const uint32_t rate = le(b, fmt + 4, 4);
        EXPECT_GE(rate, 8000u);
        EXPECT_LE(rate, 48000u);
        EXPECT_EQ(le(b, fmt + 8, 4), rate * 2) << "byte rate";
        EXPECT_EQ(le(b, fmt + 12, 2), 2u) << "block align";
        EXPECT_EQ(le(b, fmt + 14, 2), 16u) << "bits";
        // The sample loop below relies on the data lying wholly within the file.
        ASSERT_LE(data + dataBytes, b.size());
        ASSERT_EQ(dataBytes % 2, 0u);

        const size_t n = dataBytes / 2;
        // One sample is 2 bytes, so 16000 bytes at a rate of 8000 last 1 second.
        const double seconds = static_cast<double>(n) / rate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LE(seconds, cue.maxSeconds);
        int peak = 0;
        // Widening to int before abs keeps the lowest sample, -32768, representable as 32768.
        for (size_t i = 0; i < n; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(le(b, data + 2 * i, 2)))));
        EXPECT_GT(peak, 8000) << "loud enough to hear";
        // Starts and stops at silence, so that it does not click.
        EXPECT_LT(std::abs(static_cast<int16_t>(le(b, data, 2))), 500);
        EXPECT_LT(std::abs(static_cast<int16_t>(le(b, data + dataBytes - 2, 2))), 500);
    }
}

}  // namespace
