// Synthesises the game's five sound cues as 16-bit mono PCM WAV files.
//
//   make_sounds OUTDIR
//
// The cues stay short: a cue that is asked for while another still plays is
// dropped, so a long stroke sound would swallow the next one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/splitmix.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

using Samples = std::vector<double>;

// White noise in [-1, 1), the same in every build.
class Noise {
public:
    explicit Noise(uint64_t seed) : random_(seed) {}
    double next() { return 2 * random_.unit() - 1; }

private:
    plumetta::assets::SplitMix64 random_;
};

// A one-pole low-pass; high-pass is the input minus it.
class LowPass {
public:
    LowPass(double cutoffHz) : a_(1.0 - std::exp(-kTwoPi * cutoffHz / kRate)) {}
    double operator()(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0;
};

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

double attack(double t, double rise) { return t < rise ? t / rise : 1.0; }

// A sine whose pitch glides exponentially from `from` to `to` Hz.
void addGlide(Samples& s, double start, double from, double to, double glide, double decay, double gain) {
    double phase = 0;
    for (size_t i = static_cast<size_t>(start * kRate); i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        const double f = to + (from - to) * std::exp(-t / glide);
        phase += kTwoPi * f / kRate;
        s[i] += gain * attack(t, 0.001) * std::exp(-t / decay) * std::sin(phase);
    }
}

// Filtered noise under an exponential decay.
void addNoise(Samples& s, uint64_t seed, double start, double lowHz, double highHz, double decay, double gain,
              double rise = 0.0005) {
    Noise noise(seed);
    // Two poles at the top, so that a low band really stays low.
    LowPass top(highHz), top2(highHz), bottom(lowHz);
    for (size_t i = static_cast<size_t>(start * kRate); i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        const double band = top2(top(noise.next()));
        const double x = band - bottom(band);
        s[i] += gain * attack(t, rise) * std::exp(-t / decay) * x;
    }
}

// A struck, bell-like note: a few harmonics that die away, the upper ones
// sooner.
void addBell(Samples& s, double start, double freq, double decay, double gain) {
    const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.0, 0.12, 0.4}, {4.2, 0.05, 0.25}};
    for (size_t i = static_cast<size_t>(start * kRate); i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::exp(-t / (decay * p[2])) * std::sin(kTwoPi * freq * p[0] * t);
        s[i] += gain * attack(t, 0.004) * v;
    }
}

// A soft reed-like note (odd harmonics) with a slow droop in pitch, a
// little vibrato, and a release at `length`.
void addReed(Samples& s, double start, double freq, double length, double droop, double vibrato, double gain) {
    double phase = 0;
    for (size_t i = static_cast<size_t>(start * kRate); i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.04);
        if (release < 1e-4) break;
        const double f = freq * (1.0 - droop * t / length) * (1.0 + vibrato * std::sin(kTwoPi * 5.5 * t));
        phase += kTwoPi * f / kRate;
        const double v = std::sin(phase) + std::sin(3 * phase) / 6.0 + std::sin(5 * phase) / 18.0;
        s[i] += gain * attack(t, 0.015) * std::exp(-t / 0.8) * release * v;
    }
}

// Brings the cue to the given peak, and fades out its last few milliseconds
// so that it does not stop with a click (the attacks already start from
// silence).
void finish(Samples& s, double level) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (double& v : s) v *= level / peak;
    const size_t fade = kRate / 200;
    for (size_t i = 0; i < fade && i < s.size(); ++i) {
        const double g = static_cast<double>(i) / fade;
        s[s.size() - 1 - i] *= g;
    }
    if (!s.empty()) s[0] = 0;
}

// The racket meets the shuttle: a sharp crack of the strings over a short,
// falling "tock".
Samples shot() {
    Samples s = silence(0.16);
    addNoise(s, 11, 0.0, 1800, 9000, 0.006, 0.9);
    addGlide(s, 0.0, 1500, 520, 0.012, 0.030, 0.8);
    addGlide(s, 0.0, 2350, 2200, 0.05, 0.022, 0.25);
    return s;
}

// The shuttle in the net: the cords rustle while the net's tape gives a
// dull thud.
Samples net() {
    Samples s = silence(0.38);
    addGlide(s, 0.0, 140, 75, 0.04, 0.07, 0.9);
    addNoise(s, 23, 0.0, 900, 5000, 0.09, 0.55, 0.004);
    addNoise(s, 29, 0.045, 1500, 6500, 0.06, 0.3, 0.003);
    return s;
}

// The shuttle lands on the sand: a soft, low thump with a puff of grit.
Samples drop() {
    Samples s = silence(0.28);
    addGlide(s, 0.0, 160, 55, 0.03, 0.06, 1.0);
    addNoise(s, 37, 0.0, 80, 900, 0.035, 0.5, 0.003);
    return s;
}

// Match won: a bright rising arpeggio that rings out on the top note.
Samples win() {
    Samples s = silence(1.45);
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};
    for (int i = 0; i < 4; ++i) addBell(s, 0.11 * i, notes[i], i == 3 ? 0.45 : 0.18, i == 3 ? 1.0 : 0.8);
    addBell(s, 0.33, 1318.51, 0.35, 0.35);
    addBell(s, 0.33, 1567.98, 0.30, 0.25);
    return s;
}

// Match lost: four falling notes, the last one sagging away.
Samples lose() {
    Samples s = silence(1.5);
    const double notes[] = {392.00, 369.99, 349.23, 329.63};
    for (int i = 0; i < 3; ++i) addReed(s, 0.26 * i, notes[i], 0.20, 0.015, 0.0, 0.8);
    addReed(s, 0.78, notes[3], 0.62, 0.06, 0.012, 0.85);
    return s;
}

bool writeWav(const std::string& path, const Samples& s) {
    std::vector<uint8_t> out;
    out.reserve(44 + s.size() * 2);
    auto put16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (double v : s) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTDIR\n");
        return 2;
    }
    // Peak levels: the held notes of the match end sound louder than the
    // short knocks at the same peak, so they stand lower.
    struct Cue {
        const char* name;
        Samples (*make)();
        double level;
    };
    const Cue cues[] = {
        {"shot.wav", shot, 0.8}, {"net.wav", net, 0.7}, {"drop.wav", drop, 0.75},
        {"win.wav", win, 0.6},   {"lose.wav", lose, 0.5},
    };
    for (const Cue& cue : cues) {
        Samples s = cue.make();
        finish(s, cue.level);
        const std::string path = std::string(argv[1]) + "/" + cue.name;
        if (!writeWav(path, s)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
