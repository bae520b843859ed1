// One frame pass on the headless toolkit, without its tail (window refresh,
// sleep, score test and yield), and how many court pixels it writes.
#include <benchmark/benchmark.h>

#include "bench/recorded_states.h"
#include "court/frame_loop.h"
#include "toolkit/headless/headless_toolkit.h"

namespace plumetta {
namespace {

void BM_DrawPassHeadless(benchmark::State& state) {
    const auto& states = bench::recordedMatch().beforePass;
    HeadlessToolkit tk;
    // The loop's entry copy, as before the first pass.
    tk.bitBlt(SurfaceId::picMain, 0, 0, 933, 595, SurfaceId::picBack, 0, 0, RasterOp::SrcCopy);
    const PixelSurface& court = tk.surface(SurfaceId::picMain);
    const uint64_t before = court.pixelsWritten();
    MatchState s;
    int16_t swingCellStep = 0;
    size_t i = 0;
    for (auto _ : state) {
        s = states[i];
        if (++i == states.size()) i = 0;
        drawPass(s, tk, swingCellStep);
        benchmark::DoNotOptimize(s);
    }
    state.counters["pixels/pass"] =
        static_cast<double>(court.pixelsWritten() - before) / static_cast<double>(state.iterations());
    state.counters["court pixels"] = court.width() * court.height();
}
BENCHMARK(BM_DrawPassHeadless);

}  // namespace
}  // namespace plumetta
