"""Timber: logs, from the axe to the oldest tree in the north."""

from canvas import pictures
from palette import AMBER, BARK, COAL, GLOW, GREEN, IRON, PINE, RED, SNOW, STEEL, STONE, STRAW, WOOD
from people import GINGER, Person, apron, bobble_hat, long_beard
from props import eye, gable, handle, smoke, wheel, window, worker
from shapes import arch, bar, box, circle, leaf, oval, path, poly, star

icon = pictures("icons/")


@icon
def log(c):
    with c.at(turn=-22):
        c.solid(leaf(82, 26, 106, 14, 14), GREEN, depth=3)
        c.solid(box(20, 38, 102, 56, 20) | bar(70, 48, 80, 26, 15), BARK)
        c.line("M58 56 L88 56 M74 68 L108 68 M58 79 L80 79", BARK.shadow, 3.4)
        c.solid(oval(30, 66, 22, 28), STRAW)
        c.line(oval(30, 66, 12, 16), WOOD.base, 3)
        c.line(oval(30, 66, 3.5, 5), WOOD.base, 3)


def _axe(c):
    handle(c, 24)
    c.solid(path("M92 32 L106 32 L120 22 Q128 44 118 64 L104 50 L91 50"), STEEL, depth=4)


@icon
def woodcutter(c):
    worker(c, Person(hair=GINGER, beard=long_beard, hat=bobble_hat, outfit=apron, coat=RED, accent=PINE), _axe)


@icon
def reindeer(c):
    for flip in (False, True):
        with c.at(flip=flip):
            c.rod("M52 48 Q24 38 18 10 M32 35 L10 32 M40 41 Q36 24 42 10", STRAW, 6)
            c.solid(leaf(46, 62, 12, 54, 19), WOOD, depth=4)
    c.solid(box(42, 96, 44, 24, 9), RED)
    c.solid(path("M64 42 C100 42 92 74 86 90 C84 114 44 114 42 90 C36 74 28 42 64 42"), WOOD,
            (oval(64, 100, 26, 18), SNOW))
    c.solid(oval(64, 92, 10, 7), COAL)
    for x in (52, 76):
        eye(c, x, 70, 4.2)
    c.solid(circle(64, 116, 7), AMBER)


@icon
def cabin(c):
    c.solid(box(86, 18, 17, 34, 2), STONE)
    c.solid(poly(20, 66, 64, 26, 108, 66), BARK)
    for y in range(62, 116, 14):
        c.solid(box(12, y, 104, 14, 7), WOOD, depth=4)
    c.solid(arch(28, 76, 27, 42), PINE)
    window(c, 70, 76, 26, 24)
    c.inlay(circle(64, 48, 6), GLOW.base)
    gable(c, 12, 116, 60, 20, thickness=16)


@icon
def sawmill(c):
    c.solid(star(72, 54, 49, 37, 14).turned(6, 72, 54), STEEL, depth=6)
    c.line(circle(72, 54, 24), STEEL.shadow, 3)
    wheel(c, 72, 54, 12, RED)
    c.solid(box(20, 98, 14, 23, 2).paired(), BARK)
    c.solid(box(6, 88, 116, 16, 5), RED)
    c.solid(box(8, 62, 48, 26, 9), BARK)
    c.solid(oval(17, 75, 10, 13), STRAW)


@icon
def locomotive(c):
    smoke(c, 66, 17)
    c.solid(poly(78, 28, 106, 28, 98, 60, 86, 60, r=3), COAL, (box(0, 20, 128, 15), AMBER))
    c.solid(box(40, 54, 74, 42, 16), PINE, (box(64, 0, 7, 128), AMBER), (box(90, 0, 7, 128), AMBER))
    c.solid(box(10, 36, 42, 60, 3), RED)
    c.solid(box(5, 27, 52, 12, 5), SNOW)
    window(c, 20, 47, 22, 20)
    c.solid(poly(8, 90, 112, 90, 124, 114, 104, 114, 100, 100, 8, 100, r=2), IRON)
    for x, y, radius in ((32, 101, 20), (68, 108, 13), (94, 108, 13)):
        wheel(c, x, y, radius, RED)


@icon
def elderpine(c):
    c.solid(path("M46 70 L82 70 Q80 108 98 121 L30 121 Q48 108 46 70"), BARK)
    for apex, foot, half in ((26, 86, 60), (10, 60, 46), (0, 36, 30)):
        c.solid(poly(64, apex, 64 + half, foot, 64 - half, foot, r=8), PINE, (circle(64, 6, 17), SNOW))
    for x in (56, 72):
        c.dot(x, 97, 3.6, GLOW.base)
    c.line("M57 108 Q64 113 71 108", width=3)
    for x, y in ((34, 76), (88, 74), (54, 50), (80, 48)):
        c.sparkle(x, y, 6, GLOW.base)
