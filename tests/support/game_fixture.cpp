/*
 * Runs a game to a total tick count, chaining and then restoring any afterTick hook already set.
 */
#include "tests/support/game_fixture.h"

namespace plumetta::testing {

void HeadlessGame::runTicks(long ticks) {
    auto previous = tk.afterTick;
    tk.afterTick = [this, ticks, previous] {
        if (previous) previous();
        if (tk.ticks() >= ticks) tk.close();
    };
    tk.run();
    tk.afterTick = previous;
}

}  // namespace plumetta::testing
