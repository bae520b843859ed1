// One rally tick, from states recorded in a real match.
#include <benchmark/benchmark.h>

#include "bench/recorded_states.h"
#include "rally/rally.h"
#include "toolkit/headless/headless_toolkit.h"

namespace plumetta {
namespace {

// The headless toolkit, minus its record of sound requests, which would grow
// for as long as the benchmark runs.
class QuietToolkit : public HeadlessToolkit {
public:
    void playSound(const std::string&, unsigned) override {}
};

void BM_StepRally(benchmark::State& state) {
    const auto& states = bench::recordedMatch().beforeTick;
    QuietToolkit tk;
    MatchState s;
    size_t i = 0;
    for (auto _ : state) {
        s = states[i];
        if (++i == states.size()) i = 0;
        stepRally(s, tk);
        benchmark::DoNotOptimize(s);
    }
    state.counters["states"] = static_cast<double>(states.size());
}
BENCHMARK(BM_StepRally);

// What BM_StepRally spends on taking the next recorded state, for comparison.
void BM_StepRallyStateCopyOnly(benchmark::State& state) {
    const auto& states = bench::recordedMatch().beforeTick;
    MatchState s;
    size_t i = 0;
    for (auto _ : state) {
        s = states[i];
        if (++i == states.size()) i = 0;
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StepRallyStateCopyOnly);

}  // namespace
}  // namespace plumetta
