#!/usr/bin/env bash
# Builds the game as scripts/run.sh does (Release) and measures it: the Google
# Benchmark figures, then the real game's pace under Xvfb. Prints the machine
# it ran on first, for the README's Performance section.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench -j"$(nproc)" --target plumetta_bench plumetta_frame_pace
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy build-bench/bin/plumetta_bench \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2> /dev/null
python3 bench/pace_under_xvfb.py build-bench/bin/plumetta_frame_pace 500
