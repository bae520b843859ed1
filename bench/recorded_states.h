#pragma once
// Match states as the game really meets them: recorded from a headless match
// played with random keys, one just before each rally tick and one just
// before each frame pass. Benchmarks cycle through them.
#include <vector>

#include "window/match_state.h"

namespace plumetta::bench {

struct RecordedMatch {
    std::vector<MatchState> beforeTick;
    std::vector<MatchState> beforePass;
};

// Recorded once, on first use.
const RecordedMatch& recordedMatch();

}  // namespace plumetta::bench
