/*
 * Tests the invariant checker that other tests can lean on. It takes a state the game itself
 * produced, damages one field at a time and expects the checker's message to name that field, then
 * tries the one rule that depends on the context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/support/game_fixture.h"
#include "tests/support/invariants.h"

namespace plumetta {
namespace {

using testing::brokenInvariant;
using testing::InvariantContext;

// The checker itself: a state fresh from a few rally ticks passes, and each
// kind of damage is named.
TEST(Invariants, NameTheFirstBrokenOne) {
    testing::HeadlessGame g;
    g.runTicks(30);
    const MatchState good = g.state();
    const InvariantContext ctx{500, 400, true};
    // The undamaged state has to pass first, or a case below could report a fault that was already
    // there.
    ASSERT_EQ(brokenInvariant(good, ctx), "");

    // Comparisons with NaN come out false, so a check that only asks whether a value is too low or
    // too high would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row pairs the text expected in the message with the damage. The flag rows use 1 and -2,
    // which C++ takes as true but the checker must refuse.
    const struct {
        const char* what;
        std::function<void(MatchState&)> damage;
    } cases[] = {
        {"racketLift", [](MatchState& s) { s.racketLift = 7; }},
        {"racketLift", [](MatchState& s) { s.racketLift = -35; }},
        {"playerY", [](MatchState& s) { s.playerY = 399.5f; }},
        {"cpuY", [](MatchState& s) { s.cpuY = 401; }},
        {"swingOrCell", [](MatchState& s) { s.swingOrCell = static_cast<int16_t>(s.swingAndCell + 30); }},
        {"idleOrCell", [](MatchState& s) { s.idleOrCell = s.idleAndCell; }},
        {"playerScore", [](MatchState& s) { s.playerScore = 12; }},
        {"cpuScore", [](MatchState& s) { s.cpuScore = -1; }},
        {"swingStep", [](MatchState& s) { s.swingStep = 2.5f; }},
        {"swingStep", [nan](MatchState& s) { s.swingStep = nan; }},
        {"hitSwingStep", [](MatchState& s) { s.hitSwingStep = 0.1f; }},
        {"cpuX", [](MatchState& s) { s.cpuX = 2; }},
        {"cpuX", [nan](MatchState& s) { s.cpuX = nan; }},
        {"shuttleY", [inf](MatchState& s) { s.shuttleY = -inf; }},
        {"rightSpeed", [nan](MatchState& s) { s.rightSpeed = nan; }},
        {"racketHeadX", [](MatchState& s) { s.racketHeadX = std::numeric_limits<double>::infinity(); }},
        {"hitStepAngle", [](MatchState& s) { s.hitStepAngle = SingleOrDouble::precise(std::nan("")); }},
        {"flag upHeld", [](MatchState& s) { s.upHeld = 1; }},
        {"flag paused", [](MatchState& s) { s.paused = -2; }},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps the damage from adding up.
        MatchState s = good;
        c.damage(s);
        // An empty message contains no field name, so damage that goes unnoticed fails here too.
        EXPECT_NE(brokenInvariant(s, ctx).find(c.what), std::string::npos)
            << c.what << ": " << brokenInvariant(s, ctx);
    }

    // The idle cells pair up only from the first pass on.
    MatchState beforeFirstPass = good;
    // Equal idle cells are an error in the table above, where the context's last member is true.
    // With false the same equality must pass.
    beforeFirstPass.idleOrCell = beforeFirstPass.idleAndCell = 0;
    EXPECT_EQ(brokenInvariant(beforeFirstPass, {500, 400, false}), "");
}

}  // namespace
}  // namespace plumetta
