// libFuzzer target: the input bytes become a stream of window events for the
// headless game, and every rally tick is checked against the invariants of
// the match state. A broken invariant aborts, so libFuzzer keeps the input.
//
// Each event starts with one byte:
//   0x00-0x7F  one of the seven game keys (byte % 7), down or up ((byte / 7) % 2)
//   0x80-0x8F  any key code, the next two bytes, down (even) or up (odd)
//   0x90-0xBF  1 to 48 yields go by
//   0xC0-0xDF  16 x (1 + next byte) yields go by: a rally plays on untouched
//   0xE0-0xFE  a menu click: play0, play1, menu0 to menu3 ((byte - 0xE0) % 6)
//   0xFF       the window closes
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>


#include "tests/support/invariants.h"
#include "toolkit/headless/headless_toolkit.h"
#include "window/form1.h"

using namespace plumetta;

namespace {

constexpr int16_t kGameKeys[] = {37, 38, 39, 40, 90, 88, 67};
// Yields the game plays on after the last event, and the most any input runs.
constexpr long kTailYields = 1200;
constexpr long kMaxYields = 20000;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

long decode(Bytes& in, HeadlessToolkit& tk) {
    long yield = 1;
    while (!in.empty() && yield <= kMaxYields) {
        const uint8_t op = in.next();
        if (op < 0x80) {
            const int16_t code = kGameKeys[op % 7];
            if ((op / 7) % 2 == 0) tk.keyDownAt(yield, code); else tk.keyUpAt(yield, code);
        } else if (op < 0x90) {
            const auto code = static_cast<int16_t>(in.next() | (in.next() << 8));
            if (op % 2 == 0) tk.keyDownAt(yield, code); else tk.keyUpAt(yield, code);
        } else if (op < 0xC0) {
            yield += 1 + (op - 0x90);
        } else if (op < 0xE0) {
            yield += 16L * (1 + in.next());
        } else if (op < 0xFF) {
            tk.menuAt(yield, static_cast<MenuItemId>((op - 0xE0) % 6));
        } else {
            tk.closeAt(yield);
        }
    }
    return yield;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HeadlessToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    Bytes in(data, size);
    const long lastYield = decode(in, tk);
    tk.setYieldLimit(std::min(lastYield + kTailYields, kMaxYields));

    const testing::InvariantWatch watch(tk, form.state());
    auto check = [&](const char* when) {
        const std::string broken = watch.check();
        if (broken.empty()) return;
        std::fprintf(stderr, "broken invariant %s (yield %ld, tick %ld): %s\n", when, tk.yieldNumber(), tk.ticks(),
                     broken.c_str());
        std::abort();
    };
    tk.afterTick = [&] { check("after a rally tick"); };
    tk.run();
    check("at the end of the run");
    return 0;
}
