// A sound cue request through the game's cue player and SDL_mixer, for the
// game's own WAV files, a missing one and one that holds no sound: a missing
// or broken file must not hold up a frame longer than a good one.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "toolkit/cue_player.h"
#include "toolkit/qt/sdl_audio.h"
#include "toolkit/toolkit.h"

namespace plumetta {
namespace {

namespace fs = std::filesystem;

void BM_CueRequest(benchmark::State& state, const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("plumetta-cue-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "noise.wav", std::ios::binary) << std::string(3000, '\x5a');
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlAudio audio;
        // The game's own cues lie beside it in the build.
        CuePlayer cues(audio, {dir.string(), PLUMETTA_SOUND_DIR});
        // Without the no-stop bit every request is carried out.
        for (auto _ : state) cues.request(name, kSndAsync | kSndNoDefault);
    }
    fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_CueRequest, shot_wav, "shot.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CueRequest, win_wav, "win.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CueRequest, missing_file, "missing.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CueRequest, not_a_wav, "noise.wav")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumetta
