#pragma once
// What must hold of the match state after every rally tick, whatever the
// input: checked by the fuzzer and by the soak test alike.
#include <string>

#include "toolkit/headless/headless_toolkit.h"
#include "window/match_state.h"

namespace plumetta::testing {

struct InvariantContext {
    float courtHeight = 500;   // H of the court surface
    float loadCpuY = 400;      // cpuY as the load left it
    bool framePassed = false;  // a frame pass has run, so the idle cells are paired
};

// Empty when every invariant holds; otherwise a description of the first
// broken one, with the values involved.
std::string brokenInvariant(const MatchState& s, const InvariantContext& ctx);

// Loads the window of `tk` (if it is not loaded yet), remembers what the load
// left, and then checks the state against it whenever asked.
class InvariantWatch {
public:
    InvariantWatch(HeadlessToolkit& tk, const MatchState& s);
    std::string check() const;

private:
    HeadlessToolkit& tk_;
    const MatchState& s_;
    float loadCpuY_;
};

}  // namespace plumetta::testing
