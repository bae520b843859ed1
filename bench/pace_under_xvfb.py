#!/usr/bin/env python3
"""The real game's pace under Xvfb: starts plumetta_frame_pace on the xcb
platform, and from the times at which it handed each frame to the screen
works out the time from start to the first frame and the median time between
two passes, as a ratio to the 60 ms sleep of every pass.

    pace_under_xvfb.py FRAME_PACE [FRAMES]
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import game_env, start_xvfb, tear_down  # noqa: E402

SLEEP_MS = 60.0


def main():
    harness = os.path.abspath(sys.argv[1])
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    if not shutil.which("Xvfb"):
        print("skipping: Xvfb is not installed")
        return 77
    xvfb, display = start_xvfb()
    env = game_env(display)
    try:
        started = time.monotonic_ns()
        run = subprocess.run([harness, str(frames)], env=env, capture_output=True, text=True, timeout=600)
    finally:
        tear_down(None, xvfb, env)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        print(f"the harness ended with status {run.returncode}")
        return 1
    main_ns = None
    stamps = []
    for line in run.stdout.splitlines():
        kind, value = line.split()
        if kind == "main":
            main_ns = int(value)
        else:
            stamps.append(int(value))
    if len(stamps) < 2 or main_ns is None:
        print("the harness reported no frames")
        return 1
    gaps = [(b - a) / 1e6 for a, b in zip(stamps, stamps[1:])]
    median = statistics.median(gaps)
    print(f"frames: {len(stamps)}")
    print(f"start to first frame: {(stamps[0] - started) / 1e6:.1f} ms "
          f"({(stamps[0] - main_ns) / 1e6:.1f} ms of it after main was entered)")
    print(f"time between two passes: median {median:.3f} ms, ratio to the 60 ms sleep {median / SLEEP_MS:.4f}")
    print(f"  10th percentile {statistics.quantiles(gaps, n=10)[0]:.3f} ms, "
          f"90th {statistics.quantiles(gaps, n=10)[-1]:.3f} ms, longest {max(gaps):.3f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
