"""The Fishery: herring, and ever larger ways of asking them ashore."""

from canvas import pictures
from palette import AMBER, BARK, BLUE, COAL, GLOW, ICE, RED, SKINS, SLATE, SNOW, STEEL, STONE, STRAW, TEAL, WOOD
from people import GREY, Person, full_beard, fur_hat, scarf
from props import eye, gable, smoke, waves, worker
from shapes import bar, box, circle, cloud, leaf, oval, path, poly

icon = pictures("icons/")


@icon
def herring(c):
    with c.at(2, 6, 0.94, turn=-28):
        c.solid(poly(48, 44, 74, 24, 80, 52, r=4) | poly(56, 82, 74, 100, 78, 76, r=3), BLUE)
        c.solid(poly(90, 64, 126, 36, 117, 64, 126, 92, r=4), BLUE)
        c.solid(path("M3 66 C20 30 72 32 104 64 C72 96 22 96 3 66"), STEEL,
                (path("M0 20 L128 20 L128 64 Q60 68 0 58"), BLUE), depth=6)
        c.line("M36 51 Q44 65 36 79", width=3)
        c.line("M56 70 Q60 74 56 78 M68 68 Q72 72 68 76", STEEL.shadow, 2.6)
        c.inlay(circle(23, 61, 6), SNOW.light)
        c.dot(23, 61, 2.8)


def _rod(c):
    c.rod("M100 116 Q94 40 114 10", WOOD, 3)
    c.line("M115 12 L115 44", SNOW.base, 2)
    c.solid(leaf(115, 42, 115, 76, 17) | poly(115, 68, 123, 84, 107, 84), BLUE, depth=3)


@icon
def angler(c):
    worker(c, Person(skin=SKINS[1], hair=GREY, beard=full_beard, hat=fur_hat, outfit=scarf, coat=BLUE, accent=RED),
           _rod)


@icon
def rowboat(c):
    c.rod("M104 62 L104 24 L92 24", BARK, 3)
    c.solid(box(82, 28, 17, 21, 5), GLOW)
    c.solid(oval(62, 66, 50, 10), BARK)
    c.solid(path("M6 54 Q60 84 122 54 Q118 110 90 112 L36 112 Q8 108 6 54"), WOOD,
            (path("M0 40 L128 40 L128 66 Q60 96 0 66"), TEAL))
    c.line("M18 92 Q62 106 110 90", WOOD.shadow, 3)
    waves(c)
    c.solid(bar(30, 28, 66, 90, 8) | bar(66, 90, 76, 108, 18), STRAW, depth=3)


@icon
def smokehouse(c):
    smoke(c, 86, 17, STEEL)
    c.solid(box(78, 26, 16, 34, 2), STONE)
    c.solid(poly(22, 120, 28, 58, 60, 26, 92, 58, 98, 120, r=3), RED)
    c.inlay(box(37, 68, 46, 52, 3), COAL.shadow)
    c.flat(oval(60, 113, 18, 5), AMBER.base)
    for x in (49, 71):
        c.solid(leaf(x, 108, x, 78, 15) | poly(x, 86, x - 7, 72, x + 7, 72), AMBER, depth=3, outlined=False)
    gable(c, 18, 102, 64, 22)


@icon
def trawler(c):
    c.rod("M58 80 L58 12 M58 54 L16 22", WOOD, 4)
    c.line("M58 14 L16 22 L20 40", SNOW.base, 2)
    net = path("M20 36 C44 54 40 74 21 74 C2 74 0 54 20 36")
    c.solid(net, STRAW)
    c.line("M12 50 L32 68 M18 43 L35 59 M9 60 L21 72 M28 48 L10 66 M33 56 L19 72", BARK.base, 1.8)
    c.solid(box(68, 44, 36, 40, 4), SNOW)
    c.solid(box(63, 37, 46, 10, 4), RED)
    c.inlay(box(77, 54, 19, 13, 3), GLOW.base)
    c.solid(path("M10 84 Q80 86 122 68 Q118 104 100 114 L26 114 Q12 104 10 84"), TEAL)
    c.inlay(circle(98, 89, 4.5), GLOW.base)
    waves(c)


@icon
def lighthouse(c):
    c.flat(poly(64, 32, 4, 14, 4, 50, r=4).paired(), GLOW.base, 0.75)
    c.solid(poly(49, 46, 79, 46, 88, 114, 40, 114), SNOW, (box(0, 60, 128, 15), RED), (box(0, 90, 128, 15), RED))
    c.solid(box(51, 22, 26, 22), GLOW)
    c.solid(poly(64, 4, 86, 24, 42, 24, r=4), RED)
    c.solid(box(41, 42, 46, 9, 4), SLATE)
    c.solid(cloud((36, 120, 14), (60, 122, 15), (88, 120, 17)) & box(0, 0, 128, 122), STONE)


@icon
def whale(c):
    c.solid(leaf(44, 44, 20, 12, 17).paired(44), ICE, depth=3)
    body = path("M6 82 C4 34 76 34 88 74 Q94 86 100 62 Q82 56 84 36 Q100 38 104 48 Q110 36 124 38 Q124 58 113 63 "
                "C114 100 88 116 52 116 C22 116 7 104 6 82")
    c.solid(body, BLUE, (path("M0 88 Q50 104 76 92 Q90 100 90 128 L0 128"), SNOW), depth=6)
    c.line("M8 89 Q30 96 46 90", width=3.4)
    c.solid(leaf(58, 94, 80, 118, 16), BLUE, depth=3)
    eye(c, 46, 76, 4.6)
    c.flat(oval(57, 83, 5, 3), RED.light, 0.7)
