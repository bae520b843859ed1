#!/usr/bin/env python3
"""Starts the real game under Xvfb, plays a few seconds with scripted keys,
checks screenshots of the court, closes the window as a window manager would
and checks that the game exits cleanly.

    play_under_xvfb.py GAME [--keep DIR]
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from court_shots import GREY, RED, SEA, SKY, count, find_court, pixel, screenshot  # noqa: E402
from xsession import close_and_wait, game_env, missing_tool, start_xvfb, tear_down, xdotool  # noqa: E402

GAME = sys.argv[1]
KEEP = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_dot(img, origin):
    """A solid 5 x 5 black square: only the shuttle's dot draws one."""
    ox, oy = origin
    for y in range(0, 445):
        for x in range(0, 796):
            if all(pixel(img, ox + x + dx, oy + y + dy) == (0, 0, 0) for dy in range(5) for dx in range(5)):
                return True
    return False


def main():
    missing = missing_tool("Xvfb", "xdotool", "import", "convert")
    if missing:
        print(f"skipping: {missing} is not installed")
        return 77
    work = KEEP or tempfile.mkdtemp(prefix="plumetta-e2e-")
    os.makedirs(work, exist_ok=True)
    xvfb, display = start_xvfb()
    env = game_env(display)
    game = None
    try:
        started = time.monotonic()
        game = subprocess.Popen([GAME], env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Plumetta2$", env=env).split()
        check(len(window) >= 1, "the window opens with the caption Plumetta2")
        if not window:
            return 1
        window = window[0]
        print(f"     window after {time.monotonic() - started:.2f} s")
        xdotool("windowfocus", "--sync", window, env=env)
        time.sleep(0.5)

        img = screenshot(os.path.join(work, "start.png"), env)
        origin = find_court(img)
        check(origin is not None, "the floor line runs across the court")
        if origin is None:
            return 1
        check(count(img, origin, (0, 0, 0), 400, 401, 400, 450) == 50, "the net stands at the court's middle")
        check(count(img, origin, SKY, 0, 800, 0, 300) > 200000, "the sky fills the top of the court")
        check(count(img, origin, SEA, 0, 800, 330, 400) > 40000, "the sea lies below the horizon")
        check(count(img, origin, GREY, 500, 800, 400, 450) > 40, "the player's figure stands on the right")
        check(count(img, origin, RED, 0, 400, 400, 450) > 40, "the computer's figure stands on the left")
        ox, oy = origin
        menu_dark = sum(1 for y in range(0, max(oy, 1)) for x in range(ox, ox + 120)
                        if sum(pixel(img, x, y)) < 200)
        check(menu_dark > 30, "the menu bar shows its captions")

        # Walk left; the first landing (about three seconds in) puts the
        # figure back at its serve place, so look before that.
        before = [x for x in range(400, 800) if pixel(img, ox + x, oy + 440) == GREY]
        xdotool("keydown", "Left", env=env)
        time.sleep(0.6)
        img = screenshot(os.path.join(work, "walk.png"), env)
        xdotool("keyup", "Left", env=env)
        after = [x for x in range(400, 800) if pixel(img, ox + x, oy + 440) == GREY]
        check(bool(before) and bool(after) and min(after) < min(before) - 20, "Left walks the player towards the net")

        # Hold the racket out high: its box stands left of the figure.
        xdotool("keydown", "Up", env=env)
        time.sleep(0.6)
        img = screenshot(os.path.join(work, "block.png"), env)
        xdotool("keyup", "Up", env=env)
        standing = [x for x in range(400, 800) if pixel(img, ox + x, oy + 440) == GREY]
        left = min(standing) if standing else 600
        racket = count(img, origin, (0, 0, 0), max(left - 30, 0), left, 360, 420)
        check(racket > 30, f"Up holds the racket out beside the figure ({racket} dark pixels)")
        for key in ("z", "x", "c"):
            xdotool("key", key, env=env)
            time.sleep(0.4)

        # No trail: away from the figures, the shuttle and the racket, the
        # court shows only the background and the court lines.
        time.sleep(2.0)
        img = screenshot(os.path.join(work, "later.png"), env)
        stray = count(img, origin, (0, 0, 0), 0, 800, 0, 380)
        check(stray < 200, f"no trail stays on the court (dark pixels in the sky: {stray})")
        check(find_dot(img, origin), "the shuttle's dot flies over the court")

        status, out, err = close_and_wait(display, int(window), game)
        check(status == 0, f"closing the window ends the game with status 0 (got {status})")
        game = None
        err_lines = [l for l in err.decode(errors="replace").splitlines() if l.strip()]
        check(not out and not err_lines, "the game prints nothing: " + " | ".join(err_lines[:5]))

        # The game can still be stopped from outside, as by a logout.
        game = subprocess.Popen([GAME], env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        xdotool("search", "--sync", "--onlyvisible", "--name", "^Plumetta2$", env=env)
        game.terminate()
        try:
            game.wait(timeout=10)
            stopped = True
        except subprocess.TimeoutExpired:
            stopped = False
        check(stopped, "SIGTERM stops the game")
        if stopped:
            game = None
    finally:
        tear_down(game, xvfb, env, work, KEEP)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
