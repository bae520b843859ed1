#!/usr/bin/env python3
"""The real game under Xvfb, played with a real X keyboard around its menus and
on a keyboard layout without Latin letters: the game holds exactly the keys
that the keyboard holds, and the letter keys work where they sit.

    keys_under_xvfb.py GAME [--keep DIR]

Every check polls screenshots against a deadline instead of trusting a fixed
sleep; only checks that something does not happen look for a fixed while.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from court_shots import BLACK, COURT_W, GREY, count, find_court, pixel, screenshot  # noqa: E402
from xsession import OtherWindow, close_and_wait, game_env, missing_tool, start_xvfb, tear_down, xdotool  # noqa: E402

GAME = os.path.abspath(sys.argv[1])
KEEP = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None

# The player's sprite origin stands 400 rows below the court's top; its figure
# fills the 50 rows below that.
PLAYER_Y = 400
# X keycodes of the keys where Z and X are on a US keyboard.
KEYCODE_Z, KEYCODE_X = 52, 53

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


class Game:
    def __init__(self, env, proc, window, origin):
        self.env, self.proc, self.window, self.origin = env, proc, window, origin
        self.shots = 0
        self.unmarked_bar = self.menu_bar(self.shot("menu-bar"))

    def shot(self, name=None):
        self.shots += 1
        path = os.path.join(KEEP, f"{self.shots:03d}-{name or 'poll'}.png") if KEEP else None
        return screenshot(path, self.env)

    def key(self, *args):
        xdotool(*args, env=self.env)

    def layout(self, name):
        subprocess.run(["setxkbmap", name], env=self.env, check=True, timeout=30)

    def menu_open(self):
        # The open menu is a window of its own.
        return len(xdotool("search", "--onlyvisible", "--pid", str(self.proc.pid), env=self.env).split()) == 2

    def click_first_menu(self):
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", self.window, env=self.env).splitlines())
        self.key("mousemove", str(int(geometry["X"]) + 15), str(int(geometry["Y"]) + 10), "click", "1")

    def menu_bar(self, img):
        """The menu titles' strip of the screen, above the court."""
        w, _, data = img
        ox, oy = self.origin
        return b"".join(data[(y * w + ox) * 3:(y * w + ox + 200) * 3] for y in range(oy - 18, oy - 2))

    def bar_marked(self, img):
        return self.menu_bar(img) != self.unmarked_bar

    def focus(self, window):
        """Gives a window the keyboard, as a window manager does."""
        self.key("windowfocus", "--sync", str(window))

    def click_court(self):
        ox, oy = self.origin
        self.key("mousemove", str(ox + 400), str(oy + 250), "click", "1")

    def player_left(self, img):
        """Left edge of the player's figure, or None when it is off the court."""
        ox, oy = self.origin
        xs = [x for x in range(COURT_W // 2, COURT_W) if pixel(img, ox + x, oy + PLAYER_Y + 40) == GREY]
        return min(xs) if xs else None

    def block_top(self, img):
        """Top edge of the racket held out to block, left of the figure, or None."""
        left = self.player_left(img)
        if left is None:
            return None
        for y in range(PLAYER_Y - 45, PLAYER_Y + 49):
            if count(img, self.origin, BLACK, left - 30, left, y, y + 1) >= 15:
                return y
        return None

    def swinging(self, img):
        """The racket of a swing, above the figure: a box and an arm. The
        shuttle's dot alone has 25 pixels."""
        left = self.player_left(img)
        return left is not None and count(img, self.origin, BLACK, left - 85, left + 85,
                                          PLAYER_Y - 90, PLAYER_Y - 1) >= 80

    def wait_until(self, what, timeout=4.0):
        """Polls screenshots until what(img) holds; returns whether it did."""
        deadline = time.monotonic() + timeout
        while True:
            img = self.shot()
            if what(img):
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def wait_for_menu(self, open_, timeout=4.0):
        deadline = time.monotonic() + timeout
        while self.menu_open() != open_:
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def holds_for(self, what, seconds):
        """Whether what(img) holds in every screenshot for this long."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not what(self.shot()):
                return False
            time.sleep(0.1)
        return True

    def swing_shows_after(self, *key):
        """Presses the key once the last swing has ended; whether a swing shows."""
        self.wait_until(lambda img: not self.swinging(img))
        self.key("key", *key)
        return self.wait_until(self.swinging)


def no_menu(game):
    # A tap swings the racket; a long press of Up, beyond the keyboard's
    # auto-repeat delay, keeps the racket held out and rising to the top of
    # its reach (the auto-repeat brings no key-ups), until the one release.
    check(game.swing_shows_after("z"), "Z swings the racket")
    game.key("keydown", "Up")
    pressed = time.monotonic()
    check(game.wait_until(lambda img: (game.block_top(img) or PLAYER_Y) <= PLAYER_Y - 25),
          "Up held raises the racket held out to the top of its reach")
    time.sleep(max(0.0, pressed + 1.5 - time.monotonic()))
    top = game.block_top(game.shot("long-press"))
    check(top is not None and top <= PLAYER_Y - 25,
          f"through the auto-repeat of a long press the racket stays at the top (its top at {top})")
    game.key("keyup", "Up")
    check(game.wait_until(lambda img: game.block_top(img) is None), "releasing Up takes the racket in")


def escape_leaves_the_menu_bar_with_the_keyboard(game):
    game.click_first_menu()
    if not check(game.wait_for_menu(True), "a click on the first menu title opens it"):
        return
    game.key("key", "Escape")
    check(game.wait_for_menu(False), "Escape closes the menu")
    # The menu bar keeps the keyboard: Down is the menu bar's and opens the menu.
    game.key("key", "Down")
    check(game.wait_for_menu(True), "Down then opens the menu from the menu bar")
    game.key("key", "Escape")
    game.wait_for_menu(False)
    game.key("key", "Escape")  # the menu bar lets the keyboard go
    check(game.holds_for(lambda img: game.player_left(img) is not None and game.block_top(img) is None, 0.6),
          "after the menu is closed no racket is held out")
    # And the keys are the game's again.
    game.key("keydown", "Down")
    check(game.wait_until(lambda img: game.block_top(img) is not None),
          "once the menu bar lets the keyboard go, Down holds the racket out")
    game.key("keyup", "Down")
    check(game.wait_until(lambda img: game.block_top(img) is None), "and its release takes the racket in")


def menu_bar_left_for_another_window(game, other):
    # The menu bar holds the keyboard only with a title marked; a window that
    # was left with it so comes back with nothing marked and the keys the game's.
    for how in ("Escape in a menu opened by a click", "a tap of Alt"):
        if how.startswith("Escape"):
            game.click_first_menu()
            if not check(game.wait_for_menu(True), "a click on the first menu title opens it"):
                return
            game.key("key", "Escape")
            game.wait_for_menu(False)
        else:
            game.key("key", "Alt_L")
        check(game.wait_until(game.bar_marked), f"after {how} a title of the menu bar is marked")
        game.focus(other.id)
        time.sleep(0.3)
        game.focus(game.window)
        check(game.wait_until(lambda img: not game.bar_marked(img)),
              f"after {how}, another window and back, no title is marked")
        game.key("keydown", "Down")
        check(game.wait_until(lambda img: game.block_top(img) is not None),
              f"after {how}, another window and back, Down holds the racket out")
        game.key("keyup", "Down")
        check(game.wait_until(lambda img: game.block_top(img) is None), "and its release takes the racket in")


def alt_then_escape(game):
    game.key("key", "Alt_L")
    check(game.wait_until(game.bar_marked), "a tap of Alt marks the first menu title")
    game.key("key", "Escape")
    check(game.wait_until(lambda img: not game.bar_marked(img)), "Escape takes the mark away")
    game.key("keydown", "Down")
    check(game.wait_until(lambda img: game.block_top(img) is not None), "and Down holds the racket out again")
    game.key("keyup", "Down")
    game.wait_until(lambda img: game.block_top(img) is None)


def back_on_the_court(game):
    """Waits for a landing to bring a player who walked off back on the court."""
    check(game.wait_until(lambda img: game.player_left(img) is not None, timeout=30),
          "a landing brings the player back on the court")


def keys_held_through_a_menu_come_back(game):
    # X repeats only the key pressed last: Right stops repeating once Up is
    # pressed, and must come back from the keyboard's state all the same.
    game.key("keydown", "Right")
    game.key("keydown", "Up")
    check(game.wait_until(lambda img: game.block_top(img) is not None), "Up holds the racket out")
    game.click_first_menu()
    if not check(game.wait_for_menu(True), "a click on the first menu title opens it while Right and Up are held"):
        game.key("keyup", "Up", "keyup", "Right")
        return
    check(game.wait_until(lambda img: game.block_top(img) is None), "the open menu has the keys: the racket is taken in")
    game.click_court()
    check(game.wait_for_menu(False), "a click on the court closes the menu")
    check(game.wait_until(lambda img: game.block_top(img) is not None),
          "Up held through the menu holds the racket out again once it is closed")
    check(game.wait_until(lambda img: game.player_left(img) is None),
          "Right held through the menu walks the player off the court again")
    game.key("keyup", "Up", "keyup", "Right")
    back_on_the_court(game)


def key_held_through_alt_and_escape_comes_back(game):
    game.key("keydown", "Right")
    time.sleep(0.2)
    game.key("key", "Alt_L")
    check(game.wait_until(game.bar_marked), "Alt with Right held marks the first menu title")
    game.key("key", "Escape")
    check(game.wait_until(lambda img: game.player_left(img) is None),
          "Right held through Alt and Escape walks the player off the court")
    game.key("keyup", "Right")
    back_on_the_court(game)


def key_released_while_a_menu_is_open(game):
    game.key("keydown", "Right")
    time.sleep(0.1)
    game.click_first_menu()
    if not check(game.wait_for_menu(True), "a click on the first menu title opens it while Right is held"):
        game.key("keyup", "Right")
        return
    game.key("keyup", "Right")
    time.sleep(0.3)
    game.key("key", "Escape")
    game.wait_for_menu(False)
    game.key("key", "Escape")
    # A player who walked on would leave the court at the right within a
    # second, and again after every landing.
    check(game.holds_for(lambda img: game.player_left(img) is not None, 2.5),
          "Right released while the menu was open: the player stands on the court after it closes")


def layouts(game):
    game.layout("ru")
    check(game.swing_shows_after(str(KEYCODE_Z)), "with the ru layout the key where Z is swings the racket")
    check(game.swing_shows_after(str(KEYCODE_X)), "with the ru layout the key where X is swings the racket")
    game.key("keydown", "Up")
    check(game.wait_until(lambda img: game.block_top(img) is not None), "with the ru layout Up holds the racket out")
    game.key("keyup", "Up")
    check(game.wait_until(lambda img: game.block_top(img) is None), "and its release takes the racket in")
    game.layout("us")
    check(game.swing_shows_after("z"), "with the us layout again Z swings the racket")


def main():
    missing = missing_tool("Xvfb", "xdotool", "import", "setxkbmap")
    if missing:
        print(f"skipping: {missing} is not installed")
        return 77
    work = KEEP or tempfile.mkdtemp(prefix="plumetta-keys-")
    os.makedirs(work, exist_ok=True)
    xvfb, display = start_xvfb()
    env = game_env(display)
    proc = None
    try:
        proc = subprocess.Popen([GAME], env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(proc.pid), "--name", "^Plumetta2$",
                         env=env).split()
        if not check(bool(window), "the window opens"):
            return 1
        window = window[0]
        xdotool("windowfocus", "--sync", window, env=env)
        origin = None
        deadline = time.monotonic() + 10
        while origin is None and time.monotonic() < deadline:
            origin = find_court(screenshot(None, env))
        if not check(origin is not None, "the court is drawn"):
            return 1
        game = Game(env, proc, window, origin)
        other = OtherWindow(display)
        game.focus(window)
        no_menu(game)
        escape_leaves_the_menu_bar_with_the_keyboard(game)
        menu_bar_left_for_another_window(game, other)
        alt_then_escape(game)
        key_released_while_a_menu_is_open(game)
        keys_held_through_a_menu_come_back(game)
        key_held_through_alt_and_escape_comes_back(game)
        layouts(game)
        other.close()
        status, _, _ = close_and_wait(display, int(window), proc)
        proc = None
        check(status == 0, f"closing the window ends the game with status 0 (got {status})")
    finally:
        tear_down(proc, xvfb, env, work, KEEP)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
