#!/usr/bin/env python3
"""The real game under Xvfb on a machine with faults: no sound device or
server and no sound files, a sound driver that does not exist, cue files that
are not sound; the window closed while a menu is open and in mid-rally. Each
time the game must end with status 0 and print nothing of its own.

    faults_under_xvfb.py GAME
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import close_and_wait, missing_tool, start_xvfb, xdotool  # noqa: E402

GAME = os.path.abspath(sys.argv[1])
# Qt's own messages carry their logging category.
QT_MESSAGE = re.compile(r"^qt\.[\w.]+: ")

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def mpeg_frames():
    return b"".join(b"\xff\xfb\x90\x00" + bytes([i]) * 413 for i in range(200))


def huge_wave():
    return (b"RIFF" + (0xFFFFFFF0).to_bytes(4, "little") + b"WAVEfmt " + (16).to_bytes(4, "little")
            + bytes.fromhex("0100010044ac0000885801000200 1000".replace(" ", "")) + b"data"
            + (0xFFFFFFF0).to_bytes(4, "little") + bytes(100))


def visible_windows(pid, env):
    return len(xdotool("search", "--onlyvisible", "--pid", str(pid), env=env).split())


def play(name, game, cwd, env_changes, open_menu, display):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("SDL_AUDIODRIVER", None)
    env.update(env_changes)
    proc = subprocess.Popen([game], env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(proc.pid), "--name", "^Plumetta2$",
                         env=env).split()
        check(bool(window), f"{name}: the window opens")
        if not window:
            return
        window = window[0]
        xdotool("windowfocus", "--sync", window, env=env)
        # Walk, swing and block through a landing or two, so that cues are asked for.
        xdotool("keydown", "Left", env=env)
        time.sleep(0.6)
        xdotool("keyup", "Left", env=env)
        for key in ("z", "x", "c", "z", "Up", "Down") * 2:
            xdotool("key", key, env=env)
            time.sleep(0.35)
        check(proc.poll() is None, f"{name}: the game plays on")
        if open_menu:
            geometry = dict(line.split("=") for line in
                            xdotool("getwindowgeometry", "--shell", window, env=env).splitlines())
            xdotool("mousemove", str(int(geometry["X"]) + 15), str(int(geometry["Y"]) + 10), "click", "1", env=env)
            time.sleep(0.5)
            check(visible_windows(proc.pid, env) == 2, f"{name}: the menu is open")
        status, out, err = close_and_wait(display, int(window), proc)
        check(status == 0, f"{name}: closing the window ends the game with status 0 (got {status})")
        own = [l for l in (out + err).decode(errors="replace").splitlines() if l.strip() and not QT_MESSAGE.match(l)]
        check(not own, f"{name}: the game prints nothing: " + " | ".join(own[:5]))
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def main():
    missing = missing_tool("Xvfb", "xdotool")
    if missing:
        print(f"skipping: {missing} is not installed")
        return 77
    work = tempfile.mkdtemp(prefix="plumetta-faults-")
    xvfb, display = start_xvfb()
    try:
        # The game alone in a folder: no cue file beside it or in the current folder.
        alone = os.path.join(work, "alone")
        os.makedirs(alone)
        game = shutil.copy(GAME, alone)
        no_server = tempfile.mkdtemp(prefix="plumetta-run-", dir=work)
        play("no sound device, no sound files, a menu open", game, alone,
             {"XDG_RUNTIME_DIR": no_server, "PULSE_SERVER": "unix:" + os.path.join(no_server, "none")},
             open_menu=True, display=display)

        # Cue files in the current folder, found before the game's own, none of them sound.
        broken = os.path.join(work, "broken")
        os.makedirs(broken)
        rng = random.Random(1)
        files = {"shot.wav": bytes(rng.randrange(256) for _ in range(3000)), "net.wav": b"",
                 "drop.wav": mpeg_frames(), "win.wav": b"win\n", "lose.wav": huge_wave()}
        for name, data in files.items():
            with open(os.path.join(broken, name), "wb") as f:
                f.write(data)
        play("a bogus sound driver, cue files that are not sound, mid-rally", GAME, broken,
             {"SDL_AUDIODRIVER": "no-such-driver", "XDG_RUNTIME_DIR": tempfile.mkdtemp(dir=work)},
             open_menu=False, display=display)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
