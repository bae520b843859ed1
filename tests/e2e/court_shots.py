"""Screenshots of the court on the private X server, and what the e2e tests
read from them."""
import subprocess

COURT_W, COURT_H = 800, 500
SKY = (156, 192, 255)
SEA = (0, 47, 255)
GREY = (128, 128, 128)
RED = (255, 0, 0)
BLACK = (0, 0, 0)


def screenshot(path, env):
    """The whole screen as (width, height, RGB bytes); also kept as a PNG at
    path unless path is None."""
    if path is None:
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=env,
                             capture_output=True, check=True, timeout=30).stdout
    else:
        subprocess.run(["import", "-window", "root", path], env=env, check=True, timeout=30)
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                             timeout=30).stdout
    # P6 header: magic, width, height, maxval, then RGB bytes.
    parts = ppm.split(b"\n", 3) if ppm.startswith(b"P6\n") else None
    w, h = map(int, parts[1].split())
    return w, h, parts[3]


def pixel(img, x, y):
    w, _, data = img
    i = (y * w + x) * 3
    return tuple(data[i:i + 3])


def find_court(img):
    """The court's top-left corner on screen, found by its floor line: a black
    run of the court's width, 450 rows below the court's top."""
    w, h, _ = img
    for y in range(h):
        run = 0
        for x in range(w):
            if pixel(img, x, y) == BLACK:
                run += 1
                if run == COURT_W:
                    return x - COURT_W + 1, y - (COURT_H - 50)
            else:
                run = 0
    return None


def count(img, origin, colour, x0, x1, y0, y1):
    """Pixels of the colour in the court's rectangle [x0, x1) x [y0, y1),
    clipped to the court."""
    ox, oy = origin
    x0, x1, y0, y1 = max(x0, 0), min(x1, COURT_W), max(y0, 0), min(y1, COURT_H)
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if pixel(img, ox + x, oy + y) == colour)
