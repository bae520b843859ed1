#include <gtest/gtest.h>

#include <random>

#include "tests/support/game_fixture.h"
#include "tests/support/invariants.h"
#include "window/keys.h"

namespace plumetta {
namespace {

// A thousand key events land between two passes: the yield runs them all,
// then one rally tick, and the game goes on as usual.
TEST(KeyStorm, AThousandKeysBetweenTwoPassesRunInThatYield) {
    testing::HeadlessGame g;
    const testing::InvariantWatch watch(g.tk, g.state());
    constexpr long kStormYield = 60;
    std::mt19937 rng(11);
    const int16_t keys[] = {key::kLeft, key::kUp, key::kRight, key::kDown, key::kZ, key::kX, key::kC};
    for (int i = 0; i < 999; ++i) {
        const auto code = (rng() % 4 == 0) ? static_cast<int16_t>(rng()) : keys[rng() % 7];
        if (rng() % 2) g.tk.keyDownAt(kStormYield, code); else g.tk.keyUpAt(kStormYield, code);
    }
    g.tk.keyDownAt(kStormYield, key::kRight);  // the storm's last word

    long ticksBefore = -1, refreshesBefore = -1;
    long ticksInStorm = -1, refreshesInStorm = -1;
    Flag rightHeldAfter = 0;
    g.tk.afterTick = [&] {
        if (const std::string broken = watch.check(); !broken.empty()) {
            ADD_FAILURE() << "tick " << g.tk.ticks() << ": " << broken;
            g.tk.close();
        }
        if (g.tk.yieldNumber() == kStormYield - 1) {
            ticksBefore = g.tk.ticks();
            refreshesBefore = g.tk.courtRefreshes();
        }
        if (g.tk.yieldNumber() == kStormYield) {
            ticksInStorm = g.tk.ticks() - ticksBefore;
            refreshesInStorm = g.tk.courtRefreshes() - refreshesBefore;
            rightHeldAfter = g.state().rightHeld;
        }
        if (g.tk.yieldNumber() == kStormYield + 100) g.tk.close();
    };
    g.tk.run();
    EXPECT_EQ(ticksInStorm, 1);
    EXPECT_EQ(refreshesInStorm, 1);  // the pass before the storm's yield, no more
    EXPECT_EQ(rightHeldAfter, kTrue);
    EXPECT_EQ(g.tk.yieldNumber(), kStormYield + 100);
}

}  // namespace
}  // namespace plumetta
