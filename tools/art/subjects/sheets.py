"""Animations as sheets of 4 x 4 white frames. Each function draws one frame for a time t from 0 up to 1."""

import math
import random

from canvas import GRID, register
from palette import WHITE
from shapes import circle, cloud, path, polar, star

SIDE = 4


def _ease_out(t):
    return 1 - (1 - t) ** 3


def _swell(t):
    """Rises quickly from nothing to 1 and sinks back."""
    return math.sin(math.pi * (t + 0.03) ** 0.55)


def _billow(t):
    """Rises as quickly as `_swell` and stays at 1, so that puffs thin out rather than shrink to dots."""
    return math.sin(math.pi * min(0.5, (t + 0.03) ** 0.55))


# The puffs of both smokes overlap until they have faded, so that the last frames read as smoke thinning out,
# not as a ring of flat discs.
def _smoke(c, t):
    dice = random.Random(1)
    puffs = [(*polar(64, 66 - 6 * t, dice.uniform(32, 42) * _ease_out(t), angle), dice.uniform(15, 22) * _billow(t))
             for angle in range(0, 360, 40)]
    middle = 1 + 30 * _swell(t) * (1 - t ** 2)
    # Once the middle no longer reaches the puffs it is left out, rather than drawn as a dot of its own.
    c.flat(cloud(*puffs, *([(64, 64, middle)] if middle >= 12 else [])), WHITE, 1 - t ** 4)


def _smoke_ring(c, t):
    reach = 12 + 34 * _ease_out(t)
    c.flat(cloud(*((*polar(64, 64, reach, angle), 0.24 * reach + angle % 48 / 16)
                   for angle in range(0, 360, 24))), WHITE, 1 - t ** 3)


def _explosion(c, t):
    reach = 18 + 42 * _ease_out(t)
    hole = circle(64, 64, 0.1 + 75 * max(0, t - 0.15))
    c.flat(star(64, 64, reach, 0.7 * reach, 10, r=2) - hole, WHITE, 0.33)
    c.flat(star(64, 64, 0.85 * reach, 0.48 * reach, 10, r=2) - hole, WHITE)
    for angle in range(18, 360, 36):
        c.dot(*polar(64, 64, 10 + 48 * t ** 0.6, angle), 5 * (1 - t), WHITE)


def _fire(c, t):
    for i, (x, height, opacity) in enumerate(((26, 70, 0.5), (102, 74, 0.5), (46, 94, 0.6), (84, 90, 0.6),
                                              (64, 104, 0.7), (48, 48, 1), (80, 52, 1), (64, 62, 1))):
        phase = math.tau * t + 2.4 * i
        tip, top = x + 7 * math.sin(phase), 124 - height * (0.9 + 0.1 * math.cos(phase))
        c.flat(path(f"M{tip} {top} C{x + 4} {top + 26} {x + 36} 122 {x} 124 C{x - 36} 122 {x - 4} {top + 26} "
                    f"{tip} {top}"), WHITE, opacity)
    for i, x in enumerate((34, 72, 96)):
        rise = (t + i / 3) % 1
        c.dot(x + 5 * math.sin(7 * rise), 54 - 48 * rise, 3.5 * (1 - rise), WHITE)


def _bolt(c, dice, start, end, strength=1):
    points = [[a + (b - a) * i / 7 + (dice.uniform(-7, 7) if 0 < i < 7 else 0) for a, b in zip(start, end)]
              for i in range(8)]
    data = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)
    c.line(data, WHITE, 9 * strength, 0.25)
    c.line(data, WHITE, 3.4 * strength)


def _arc(c, t):
    dice = random.Random(t)
    for strength in (1, 0.5):
        _bolt(c, dice, (6, 64), (122, 64), strength)


def _lightning(c, t):
    dice = random.Random(t)
    for strength in (1.2, 0.5):
        _bolt(c, dice, (64, 7), (64, 121), strength)


def _blast(c, t):
    dice = random.Random(t)
    for angle in range(0, 360, 60):
        angle += dice.uniform(-14, 14)
        _bolt(c, dice, polar(64, 64, 40 * t, angle), polar(64, 64, 24 + 30 * _ease_out(t), angle), 1.05 - t)


def _ring(c, t):
    dice = random.Random(t)
    for strength in (1, 0.45):
        points = (polar(64, 64, 54 + dice.uniform(-4.5, 4.5), angle + dice.uniform(-4, 4)) for angle in range(0, 360, 15))
        data = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"
        c.line(data, WHITE, 10 * strength, 0.3 * strength)
        c.line(data, WHITE, 2.2 * strength)


def _twinkle(c, t):
    for i, (x, y) in enumerate(((28, 30), (96, 24), (66, 62), (24, 92), (102, 84), (62, 108))):
        c.sparkle(x, y, 0.1 + 17 * max(0, math.sin(math.tau * (t + 0.38 * i))))


def _sheet(c, frame):
    for index in range(SIDE * SIDE):
        with c.at(GRID * (index % SIDE), GRID * (index // SIDE)):
            frame(c, index / SIDE ** 2)


for _name, _frame in {"smoke": _smoke, "smoke-ring": _smoke_ring, "explosion": _explosion, "fire": _fire, "arc": _arc,
                      "lightning": _lightning, "blast": _blast, "ring": _ring, "twinkle": _twinkle}.items():
    register(f"effects/sheet-{_name}", _sheet, _frame, width=SIDE * GRID, height=SIDE * GRID, zoom=2)
