"""The Foundry: ingots, and the warmest jobs in town."""

from canvas import pictures
from palette import AMBER, BARK, GLOW, ICE, IRON, ORANGE, RED, SKINS, SNOW, STEEL, STONE, WOOD, YELLOW
from people import BLACK_HAIR, Person, apron, goggles
from props import handle, wheel, worker
from shapes import arch, bar, box, cloud, oval, path, poly

icon = pictures("icons/")


@icon
def ingot(c):
    c.flat(poly(6, 72, 18, 48, 84, 26, 112, 42, 122, 72, 44, 104, r=4), ORANGE.base)
    c.flat(poly(18, 48, 84, 26, 112, 42, 46, 68), ORANGE.light)
    c.flat(poly(46, 68, 112, 42, 121, 72, 44, 103), ORANGE.shadow)
    c.line("M19 49 L46 68 L111 43 M46 68 L44 102", width=3)
    c.line(poly(6, 72, 18, 48, 84, 26, 112, 42, 122, 72, 44, 104, r=4))
    c.line("M48 50 L82 38", GLOW.light, 4)
    c.sparkle(26, 26, 12, GLOW.base)


def _hammer(c):
    handle(c, 40)
    c.solid(box(86, 26, 37, 25, 5).turned(4, 104, 38), STEEL)


@icon
def smith(c):
    worker(c, Person(skin=SKINS[2], hair=BLACK_HAIR, style="bob", hat=goggles, outfit=apron, coat=ORANGE, accent=BARK,
                     lashes=True, mood="grin"), _hammer)


@icon
def anvil(c):
    c.solid(path("M5 50 L40 50 L40 44 L120 44 L120 62 Q92 66 90 84 Q92 98 110 102 L110 118 L32 118 L32 102 "
                 "Q52 98 52 84 Q50 76 40 74 Q14 70 5 50"), IRON, (box(0, 40, 128, 15), STEEL), depth=7)
    c.solid(box(56, 31, 44, 13, 5), ORANGE)
    for x, y, radius in ((42, 24, 10), (76, 14, 9), (110, 22, 8)):
        c.sparkle(x, y, radius, GLOW.base)


@icon
def orecart(c):
    for x, y, material in ((38, 44, STONE), (90, 44, STONE), (64, 32, ORANGE)):
        c.solid(poly(x - 22, y + 14, x - 16, y - 12, x + 4, y - 20, x + 20, y - 6, x + 22, y + 20, r=4), material)
    c.solid(poly(14, 58, 114, 58, 102, 104, 26, 104, r=6), IRON)
    c.solid(box(8, 50, 112, 14, 5), STEEL)
    for x in (32, 53, 75, 96):
        c.dot(x, 75, 2.8, STEEL.light)
    for x in (40, 88):
        wheel(c, x, 106, 15, RED)


@icon
def furnace(c):
    c.solid(path("M50 32 Q40 16 54 8 Q56 16 62 14 Q62 6 70 4 Q88 20 78 32"), AMBER, depth=4)
    c.rod("M78 48 L110 48 L110 114", STEEL, 8)
    c.solid(path("M44 34 L84 34 C84 60 104 66 104 120 L20 120 C20 66 44 60 44 34"), RED)
    c.line("M48 54 L62 54 M60 64 L78 64 M38 72 L50 72 M28 100 L34 100", RED.shadow, 3.4)
    c.solid(box(38, 28, 52, 12, 4), IRON)
    c.solid(arch(38, 76, 48, 44), IRON)
    c.inlay(arch(46, 84, 32, 36), AMBER.base)
    c.flat(path("M62 92 Q78 110 68 118 L56 118 Q46 110 62 92"), GLOW.light)


@icon
def crane(c):
    c.line("M36 10 L108 30 M36 10 L10 30 M102 38 L102 72", STEEL.light, 2.6)
    c.solid(poly(32, 8, 40, 8, 50, 112, 22, 112, r=2), YELLOW, depth=4)
    c.line("M29 68 L46 80 L26 92 L47 106", width=2.6)
    c.solid(box(6, 28, 114, 13, 4), YELLOW)
    c.solid(box(18, 40, 38, 26, 5), RED)
    c.inlay(box(36, 46, 14, 12, 2), ICE.base)
    c.solid(box(10, 108, 54, 13, 4), IRON)
    c.solid(box(82, 70, 38, 34, 4), WOOD)
    c.line("M87 75 L115 99 M115 75 L87 99", WOOD.shadow, 3.4)


@icon
def volcano(c):
    c.solid(cloud((48, 22, 11), (64, 17, 13), (81, 22, 11), (64, 30, 10)), SNOW, depth=5)
    lava = box(0, 0, 128, 52) | bar(46, 46, 43, 64, 13) | bar(64, 46, 64, 58, 13) | bar(81, 46, 86, 72, 13)
    c.solid(path("M44 38 Q64 44 84 38 Q96 84 122 112 Q124 120 114 120 L14 120 Q4 120 6 112 Q32 84 44 38"), IRON,
            (lava, ORANGE))
    c.line("M44 88 Q49 94 54 88 M70 88 Q75 94 80 88 M56 102 Q62 107 68 102", width=3.4)
    for x in (40, 84):
        c.flat(oval(x, 100, 5, 3), RED.light, 0.7)
