#pragma once
// A match state on a headless toolkit with real 800 x 500 surfaces, for
// driving single rally ticks or single blocks without a window.
#include <string>
#include <vector>

#include "rally/blocks.h"
#include "rally/rally.h"
#include "toolkit/headless/headless_toolkit.h"
#include "window/commands.h"

namespace plumetta::testing {

struct RallyBench {
    HeadlessToolkit tk;
    MatchState s;

    RallyBench() { initMatch(s, tk); }

    void tick() { stepRally(s, tk); }

    // A launch as a hitter or server leaves it, flight time 0.
    void launch(float x, float y, float speed, float angle, Flag playerHitLast) {
        s.launchX = s.shuttleX = x;
        s.launchY = s.shuttleY = y;
        s.launchSpeed = speed;
        s.launchAngle = angle;
        s.playerHitLast = playerHitLast;
        s.flightTime = 0;
    }

    // The player's serve as every landing won by the player sets it up.
    void playerServe() {
        launch(600, 360, 100, 0.8f, kTrue);
        s.hitSwingStep = 1;
        s.hitStepAngle = SingleOrDouble::precise(0.8);
        s.netShot = s.underShot = kFalse;
    }

    std::vector<std::string> cueNames() const {
        std::vector<std::string> names;
        for (const auto& c : tk.cues()) names.push_back(c.name);
        return names;
    }
};

}  // namespace plumetta::testing
