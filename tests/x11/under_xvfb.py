#!/usr/bin/env python3
"""Runs a test program of the Qt window on a private X server with the us
layout, as Qt's xcb platform.

    under_xvfb.py PROGRAM [ARGS...]
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import game_env, missing_tool, start_xvfb, tear_down  # noqa: E402


def main():
    missing = missing_tool("Xvfb", "setxkbmap")
    if missing:
        print(f"skipping: {missing} is not installed")
        return 77
    xvfb, display = start_xvfb()
    env = game_env(display)
    try:
        subprocess.run(["setxkbmap", "us"], env=env, check=True, timeout=30)
        return subprocess.run(sys.argv[1:], env=env, timeout=600).returncode
    finally:
        tear_down(None, xvfb, env)


if __name__ == "__main__":
    sys.exit(main())
