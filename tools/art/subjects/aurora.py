"""The Aurora Works: the northern lights, bottled."""

from canvas import pictures
from palette import AMBER, BARK, GLOW, ICE, IRON, ORANGE, RED, SKINS, SLATE, SNOW, STEEL, STRAW, TEAL, VIOLET, WOOD
from people import GREY, Person, scarf, spectacles, star_hat
from props import worker
from shapes import arch, bar, box, circle, oval, path, poly, star

icon = pictures("icons/")


@icon
def glimmer(c):
    jar = box(22, 36, 84, 84, 24) | box(40, 22, 48, 24)
    c.solid(jar, VIOLET, (path("M0 88 C40 40 70 104 128 48 L128 78 C70 126 44 70 0 112"), TEAL))
    c.solid(box(34, 10, 60, 20, 6), WOOD)
    c.sparkle(54, 60, 14)
    c.sparkle(82, 100, 8)


def _spyglass(c):
    c.solid(bar(99, 114, 104, 70, 11), BARK)
    c.solid(poly(94, 76, 96, 40, 120, 43, 113, 78, r=3), AMBER)
    c.solid(oval(108, 41, 14, 6).turned(7, 108, 41), ICE)
    c.sparkle(110, 18, 12, GLOW.base)


@icon
def stargazer(c):
    worker(c, Person(skin=SKINS[3], hair=GREY, style="curls", hat=star_hat, glasses=spectacles, outfit=scarf,
                     coat=VIOLET, accent=TEAL), _spyglass)


@icon
def kite(c):
    c.rod("M46 88 C40 124 24 96 10 116", SNOW, 2)
    c.solid(poly(20, 98, 42, 118, 44, 100, 22, 118), AMBER, depth=3)
    c.solid(poly(106, 6, 116, 62, 42, 94, 50, 14, r=4), VIOLET, (poly(110, 0, 84, 39, 130, 72), TEAL),
            (poly(84, 39, 36, 4, 38, 100), TEAL), depth=6)
    c.line("M104 9 L45 90 M52 16 L114 61", width=3)
    c.sparkle(22, 40, 11, GLOW.base)
    c.sparkle(100, 100, 9, GLOW.base)


@icon
def coil(c):
    for flip in (False, True):
        with c.at(flip=flip):
            c.rod("M38 28 L24 18 L22 36 L9 28 M34 52 L20 58 L26 68 L12 76", TEAL, 3)
    c.solid(box(54, 44, 20, 60), IRON)
    for i, y in enumerate(range(56, 98, 11)):
        c.solid(box(46 - 2 * i, y, 36 + 4 * i, 11, 5), ORANGE, depth=3)
    c.solid(circle(64, 30, 24), TEAL)
    c.sparkle(58, 24, 11)
    c.solid(poly(34, 100, 94, 100, 104, 121, 24, 121, r=5), VIOLET)


@icon
def observatory(c):
    c.solid(circle(58, 76, 44) & box(0, 0, 128, 80), SNOW, (bar(70, 66, 84, 20, 22), SLATE))
    with c.at(turn=-42):
        c.solid(box(72, 60, 40, 18, 3), AMBER)
        c.solid(box(108, 55, 16, 28, 4), AMBER)
    c.solid(box(16, 80, 84, 40, 3), VIOLET)
    c.solid(box(9, 74, 98, 12, 5), STEEL)
    c.inlay(arch(46, 93, 24, 27), GLOW.base)
    for x in (31, 85):
        c.inlay(circle(x, 101, 5), GLOW.base)
    c.sparkle(22, 22, 11, GLOW.base)


@icon
def airship(c):
    c.solid(poly(36, 50, 6, 18, 12, 50, 6, 82, r=4), TEAL)
    c.line("M52 76 L56 96 M92 76 L86 96", STRAW.base, 3)
    c.solid(oval(70, 50, 52, 33), VIOLET, (oval(70, 50, 56, 12), SNOW))
    c.solid(path("M42 92 L102 92 Q98 114 84 114 L54 114 Q44 112 42 92"), WOOD)
    for x in (58, 72, 86):
        c.dot(x, 102, 3.6, GLOW.light)
    c.solid(oval(33, 102, 4.5, 15), STEEL)


@icon
def moon(c):
    c.solid(circle(62, 64, 56) - circle(88, 48, 43), GLOW)
    for x, y, radius in ((24, 48, 5), (66, 106, 6), (46, 102, 3)):
        c.dot(x, y, radius, AMBER.base, 0.7)
    c.line("M24 70 Q30 77 37 71 M38 88 Q45 92 51 87", width=3.2)
    c.line("M60 13 Q92 14 92 36", STRAW.base, 2.6)
    c.solid(poly(92, 32, 106, 44, 106, 72, 78, 72, 78, 44, r=3).turned(-10, 92, 34), RED)
    c.flat(star(96, 57, 9, 4.5), SNOW.base)
