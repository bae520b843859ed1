// A hundred matches in a row on one window, with random keys, each restarted
// with play0: the invariants hold after every tick, every match ends at 11,
// and the live heap stays the same from match to match.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/invariants.h"
#include "window/keys.h"

// The live heap of this program, counted by replacing the global allocation
// functions. They allocate through malloc, so AddressSanitizer, which
// intercepts malloc, still watches every block.
namespace {
std::atomic<long> liveBlocks{0};
std::atomic<long> liveBytes{0};

void* allocate(std::size_t size, std::size_t align) {
    if (size == 0) size = 1;
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                                : std::malloc(size);
    if (!p) return nullptr;
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void release(void* p) {
    if (!p) return;
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* allocateOrThrow(std::size_t size, std::size_t align) {
    if (void* p = allocate(size, align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allocateOrThrow(n, 0); }
void* operator new[](std::size_t n) { return allocateOrThrow(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace plumetta {
namespace {

struct Heap {
    long blocks;
    long bytes;
};
Heap liveHeap() { return {liveBlocks.load(), liveBytes.load()}; }

TEST(Soak, TheHeapCounterSeesAllocations) {
    const Heap before = liveHeap();
    auto* block = new std::vector<int>(1000);
    EXPECT_EQ(liveHeap().blocks, before.blocks + 2);
    EXPECT_GE(liveHeap().bytes, before.bytes + 4000);
    delete block;
    EXPECT_EQ(liveHeap().blocks, before.blocks);
    EXPECT_EQ(liveHeap().bytes, before.bytes);
}

TEST(Soak, AHundredMatchesInARow) {
    constexpr int kMatches = 100;
    constexpr long kMaxTicksPerMatch = 100000;
    testing::HeadlessGame g;
    const testing::InvariantWatch watch(g.tk, g.state());
    std::mt19937 rng(2024);
    const int16_t keys[] = {key::kLeft, key::kUp, key::kRight, key::kDown, key::kZ, key::kX, key::kC};

    // Events are queued for the next yield only, so that the queue is empty
    // whenever a tick looks at the heap.
    int16_t walkKey = key::kLeft;
    int walkTicksLeft = 0;
    int matches = 0;
    long matchStartTick = 0;
    std::vector<Heap> heapAtEnd;
    heapAtEnd.reserve(kMatches);  // the record must not grow the heap it records
    g.tk.afterTick = [&] {
        const MatchState& s = g.state();
        if (const std::string broken = watch.check(); !broken.empty()) {
            ADD_FAILURE() << "match " << matches + 1 << ", tick " << g.tk.ticks() << ": " << broken;
            g.tk.close();
            return;
        }
        const long next = g.tk.yieldNumber() + 1;
        if (s.playerScore == 11 || s.cpuScore == 11) {
            ++matches;
            EXPECT_TRUE(std::min(s.playerScore, s.cpuScore) < 11) << "match " << matches;
            EXPECT_FALSE(g.tk.timerEnabled(TimerId::Timer1)) << "match " << matches;
            EXPECT_FALSE(g.tk.timerEnabled(TimerId::Timer2)) << "match " << matches;
            // Only what is still to come is queued now, so the heap holds the
            // game and the harness as they stand between matches.
            g.tk.clearCues();
            heapAtEnd.push_back(liveHeap());
            if (matches == kMatches) {
                g.tk.closeAt(next);
            } else {
                g.tk.menuAt(next, MenuItemId::play0);
                // Some matches are played as one of the four drills.
                if (const unsigned drill = rng() % 6; drill < 4)
                    g.tk.menuAt(next, static_cast<MenuItemId>(static_cast<unsigned>(MenuItemId::menu0) + drill));
                matchStartTick = g.tk.ticks();
            }
            return;
        }
        if (g.tk.ticks() - matchStartTick > kMaxTicksPerMatch) {
            ADD_FAILURE() << "match " << matches + 1 << " has not ended after " << kMaxTicksPerMatch << " ticks";
            g.tk.close();
            return;
        }
        // Now and then any key goes down or up, at the next yield; while the
        // shuttle comes, the player walks towards it and swings when it is near.
        if (rng() % 8 == 0) {
            const int16_t code = keys[rng() % 7];
            if (rng() % 2) g.tk.keyDownAt(next, code); else g.tk.keyUpAt(next, code);
        }
        if (walkTicksLeft > 0 && --walkTicksLeft == 0) g.tk.keyUpAt(next, walkKey);
        if (s.playerHitLast == kFalse) {
            if (walkTicksLeft == 0 && rng() % 4 == 0) {
                walkKey = s.shuttleX < s.playerX ? key::kLeft : key::kRight;
                g.tk.keyDownAt(next, walkKey);
                walkTicksLeft = 1 + static_cast<int>(rng() % 3);
            }
            if (std::fabs(s.shuttleX - s.playerX) < 100 && rng() % 3 == 0) g.tk.keyDownAt(next, keys[4 + rng() % 3]);
        }
    };
    g.tk.run();
    ASSERT_EQ(matches, kMatches);

    // No growth: every match leaves as many live blocks as the first, and
    // the later half never needs more bytes than the earlier half did.
    long earlierMost = 0, laterMost = 0;
    for (int m = 0; m < kMatches; ++m) {
        if (heapAtEnd[m].blocks != heapAtEnd[0].blocks) {
            ADD_FAILURE() << heapAtEnd[m].blocks << " live blocks after match " << m + 1 << ", "
                          << heapAtEnd[0].blocks << " after the first";
            break;
        }
        long& most = m < kMatches / 2 ? earlierMost : laterMost;
        most = std::max(most, heapAtEnd[m].bytes);
    }
    EXPECT_LE(laterMost, earlierMost) << "live bytes grow from match to match";
}

}  // namespace
}  // namespace plumetta
