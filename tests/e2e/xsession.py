"""A private X server for the game's end-to-end tests and measurements, and
the few things done to windows on it."""
import ctypes
import os
import shutil
import subprocess
import tempfile


def missing_tool(*tools):
    """The first of these programs that is not installed, or None."""
    return next((t for t in tools if not shutil.which(t)), None)


def game_env(display):
    """The game's environment on this display: Qt's X11 platform, no sound
    device, and a private runtime folder."""
    return dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy",
                XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="plumetta-run-"))


def start_xvfb():
    # -noreset: the server keeps its keyboard layout while no client is
    # connected, between one program and the next.
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = ":" + f.readline().strip()
    return proc, display


def xdotool(*args, env):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=30).stdout.strip()


def _xlib():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


class OtherWindow:
    """A small window of another program in the corner of the screen, which
    can take the keyboard from the game."""

    def __init__(self, display):
        self._x11 = _xlib()
        self._dpy = self._x11.XOpenDisplay(display.encode())
        root = self._x11.XDefaultRootWindow(self._dpy)
        self.id = self._x11.XCreateSimpleWindow(self._dpy, root, 900, 650, 100, 100, 0, 0, 0xFFFFFF)
        self._x11.XMapWindow(self._dpy, self.id)
        self._x11.XSync(self._dpy, 0)

    def close(self):
        self._x11.XDestroyWindow(self._dpy, self.id)
        self._x11.XCloseDisplay(self._dpy)


def send_close(display, window_id):
    """WM_DELETE_WINDOW, as a window manager sends it for the close box."""
    x11 = _xlib()
    dpy = x11.XOpenDisplay(display.encode())

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = window_id
    ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    ev.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(dpy, window_id, 0, 0, ctypes.byref(ev))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


def close_and_wait(display, window_id, proc):
    """Closes the window as the close box would; returns the exit status (None
    if the program did not end within ten seconds) and what it printed."""
    send_close(display, window_id)
    try:
        status = proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        status = None
    out, err = proc.communicate(timeout=10)
    return status, out, err


def tear_down(game, xvfb, env, work=None, keep=None):
    """Kills the game if it still runs, stops the X server, removes the
    game's runtime folder and, unless the screenshots are to be kept, the
    work folder."""
    if game is not None:
        game.kill()
        game.wait()
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(env["XDG_RUNTIME_DIR"], ignore_errors=True)
    if work and not keep:
        shutil.rmtree(work, ignore_errors=True)
