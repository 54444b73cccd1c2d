"""Capsules. Each is drawn as a left half, which is mirrored, and a lock; the three parts share one canvas."""

from typing import Callable, NamedTuple

from canvas import register
from palette import (AMBER, BARK, BLUE, GLOW, GREEN, ICE, INK, IRON, RED, SLATE, SNOW, STEEL, STONE, STRAW, TEAL,
                     VIOLET, WHITE, WOOD, YELLOW)
from shapes import bar, box, circle, cloud, leaf, oval, path, poly, ring, star


class Half:
    """Draws shapes that were given for the left half on either side, keeping the light where it is."""

    def __init__(self, canvas, right):
        self.canvas, self.right = canvas, right

    def _turn(self, shape):
        return shape.mirrored() if self.right else shape

    def solid(self, shape, material, *patches, **options):
        self.canvas.solid(self._turn(shape), material, *((self._turn(s), m) for s, m in patches), **options)

    def flat(self, shape, colour):
        self.canvas.flat(self._turn(shape), colour)

    def rivets(self, x, ys, colour):
        for y in ys:
            self.flat(circle(x, y, 2), colour)

    def seam(self, material, height=80):
        self.solid(box(53, 66 - height / 2, 11, height, 3), material, depth=3.5)


def _wood(h):
    h.solid(path("M64 28 Q36 28 14 40 Q5 66 14 92 Q36 104 64 104"), WOOD,
            *((bar(0, 66 + 0.8 * dy, 70, 66 + 1.1 * dy, 2.2), BARK) for dy in (-20, 0, 20)), depth=9)
    h.solid(box(23, 31, 10, 70, 4), IRON, depth=3)
    h.rivets(28, (42, 66, 90), STEEL.light)
    h.seam(STRAW)


def _stone(h):
    h.solid(poly(64, 24, 64, 108, 28, 106, 6, 84, 8, 46, 30, 26, r=4), STONE,
            (cloud((26, 28, 12), (42, 24, 13), (56, 26, 8)), GREEN), depth=10)
    for crack in (bar(24, 58, 34, 66, 2.4), bar(34, 66, 26, 78, 2.4), bar(34, 66, 42, 65, 2.4)):
        h.flat(crack, TEAL.light)
    h.seam(SLATE, 90)


def _iron(h):
    h.solid(box(4, 52, 14, 28, 4), IRON)
    h.solid(box(28, 20, 16, 92, 4), IRON)
    h.solid(box(12, 29, 90, 74, 26) & box(0, 0, 64, 128), STEEL, (box(29, 0, 14, 128), BLUE), depth=10)
    h.rivets(36, (40, 53, 66, 79, 92), WHITE)
    h.seam(IRON, 84)


def _gold(h):
    h.solid(circle(11, 66, 7.5), RED)
    h.solid(oval(64, 66, 52, 41) & box(0, 0, 64, 128), AMBER, (ring(76, 66, 52, 42), RED), depth=10)
    for y in (46, 86):
        h.flat(star(45, y, 5.5, 2, 4), GLOW.light)
    h.seam(YELLOW, 90)


def _diamond(h):
    h.solid(poly(26, 44, 20, 12, 46, 30), TEAL, depth=4)
    h.solid(poly(64, 22, 64, 110, 34, 104, 3, 66, 34, 28), ICE, (poly(0, 66, 34, 82, 70, 84, 70, 120, 30, 120), BLUE),
            (poly(3, 66, 34, 28, 36, 50), SNOW), (poly(36, 50, 70, 48, 70, 84, 34, 82), TEAL), depth=5)
    h.seam(VIOLET, 94)


def _supreme(h):
    for x, y in ((6, 14), (2, 36), (4, 58)):
        h.solid(leaf(42, 64, x, y, 19), SNOW, depth=3)
    h.solid(poly(64, 36, 46, 38, 40, 12, 54, 22, 64, 6), AMBER, depth=3)
    h.solid(path("M64 30 C30 30 18 48 18 68 C18 96 44 110 64 118"), VIOLET, (ring(72, 68, 46, 39), AMBER), depth=9)
    h.seam(AMBER, 76)


def _rankup(h):
    h.solid(poly(40, 90, 60, 96, 50, 124, 42, 114, 28, 118, r=1), RED, depth=3)
    h.solid(box(6, 30, 100, 70, 35) & box(0, 0, 64, 128), SLATE,
            *((poly(x + 12, 28, x + 19, 28, x + 7, 66, x + 19, 104, x + 12, 104, x, 66), AMBER) for x in (16, 29)),
            depth=9)
    h.seam(SNOW)


def _present(h):
    h.solid(leaf(64, 36, 28, 8, 27), TEAL, depth=4)
    h.solid(poly(28, 68, 4, 44, 9, 68, 4, 92, r=2), TEAL, depth=3)
    h.solid(box(18, 34, 80, 70, 22) & box(0, 0, 64, 128), RED,
            *((circle(x, y, 4.5), SNOW) for x, y in ((34, 48), (45, 58), (29, 68), (43, 80), (33, 91))), depth=9)
    h.solid(box(53, 30, 11, 78, 3), TEAL, depth=3.5)


class Capsule(NamedTuple):
    half: Callable
    plate: object
    metal: object
    gem: object = None


CAPSULES = {
    "wood": Capsule(_wood, box(49, 50, 30, 32, 7), IRON),
    "stone": Capsule(_stone, poly(64, 44, 84, 66, 64, 88, 44, 66, r=4), TEAL),
    "iron": Capsule(_iron, circle(64, 66, 17), RED),
    "gold": Capsule(_gold, star(64, 66, 21, 16, 8, r=2), YELLOW, RED),
    "diamond": Capsule(_diamond, star(64, 66, 27, 15, 4, r=2), SNOW, VIOLET),
    "supreme": Capsule(_supreme, star(64, 66, 26, 16, 8, r=1), AMBER, TEAL),
    "rankup": Capsule(_rankup, star(64, 67, 25, 14, r=3), AMBER, SNOW),
    "present": Capsule(_present, circle(64, 66, 15), AMBER, SNOW),
}


def _left(c, capsule):
    capsule.half(Half(c, right=False))


def _right(c, capsule):
    capsule.half(Half(c, right=True))


def _lock(c, capsule):
    c.solid(capsule.plate, capsule.metal, depth=4)
    if capsule.gem:
        c.solid(circle(64, 66, 8), capsule.gem, depth=3.5)
    else:
        c.flat(circle(64, 63, 4.6) | poly(62, 64, 66, 64, 68, 75, 60, 75), INK)


def closed(c, capsule):
    for part in (_left, _right, _lock):
        part(c, capsule)


for _id, _capsule in CAPSULES.items():
    register(f"icons/ga-{_id}", closed, _capsule, zoom=3, outline=3)
    register(f"icons/ga-{_id}-medium", closed, _capsule, zoom=2, outline=3.5)
    register(f"icons/ga-{_id}-small", closed, _capsule)
    for _part in (_left, _right, _lock):
        register(f"capsules/capsule-{_id}-{_part.__name__[1:]}", _part, _capsule, zoom=4, outline=3)
