#!/usr/bin/env bash
# Fuzzes the game for a minute, then builds and runs every test twice: a
# normal build, and a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer that fails on any report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== fuzzing =="
# libFuzzer for about a minute from the committed corpus, copied so that the
# run never writes into the repository. A crash or a broken invariant fails
# with the input that caused it.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DPLUMETTA_FUZZ=ON > /dev/null
cmake --build build-fuzz -j"$jobs" --target plumetta_fuzz
fuzz_dir=$(mktemp -d)
trap 'rm -rf "$fuzz_dir"' EXIT
mkdir "$fuzz_dir/corpus" "$fuzz_dir/crashes"
cp fuzz/corpus/* "$fuzz_dir/corpus/"
# One fuzzing process per CPU, up to eight.
fuzz_jobs=$(( jobs < 8 ? jobs : 8 ))
if ! build-fuzz/bin/plumetta_fuzz -fork="$fuzz_jobs" -max_total_time=60 -timeout=60 \
    -artifact_prefix="$fuzz_dir/crashes/" "$fuzz_dir/corpus" > "$fuzz_dir/log" 2>&1; then
  tail -n 80 "$fuzz_dir/log"
  for input in "$fuzz_dir"/crashes/*; do
    [ -f "$input" ] || continue
    echo "-- input $(basename "$input") ($(stat -c %s "$input") bytes):"
    od -A x -t x1z -v "$input"
  done
  echo "fuzzing failed" >&2
  exit 1
fi
# The last progress line: inputs run, coverage, corpus.
grep -E '^#[0-9]+: cov:' "$fuzz_dir/log" | tail -n 1

echo "== normal build =="
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

echo "== sanitizer build =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLUMETTA_SANITIZE=ON > /dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
