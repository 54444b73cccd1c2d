"""The cast of The Long Ice."""

from canvas import pictures
from palette import (AMBER, BARK, BLUE, COAL, GLOW, ICE, INK, IRON, ORANGE, PINK, RED, SKINS, SLATE, SNOW, STEEL, STRAW,
                     TEAL, WHITE, WOOD, shaded)
from people import BLACK_HAIR, BLOND, Person, chef_hat, miner_helmet, moustache, parka, scarf
from props import drift, eye, handle, smoke, spokes, waves, worker
from shapes import arch, bar, box, circle, cloud, leaf, oval, path, polar, poly, ring, star, union

icon = pictures("voyages/polar/icons/")


@icon
def snowflake(c):
    arm = union(bar(64, 64, 64, 12, 14), bar(64, 37, 51, 25, 10), bar(64, 37, 77, 25, 10))
    c.solid(union(*(arm.turned(angle) for angle in range(0, 360, 60))), ICE, depth=4)
    c.inlay(star(64, 64, 15, 13, 3), BLUE.base)


@icon
def cocoa(c):
    c.solid(ring(96, 82, 25, 13), RED)
    c.solid(bar(74, 50, 92, 14, 10), BARK)
    c.solid(cloud((32, 48, 16), (54, 42, 20), (78, 48, 16), (54, 22, 11)), SNOW)
    c.solid(box(14, 52, 82, 68, 18) | box(14, 50, 82, 20, 4), RED, (star(53, 86, 20, 9, 6), SNOW))


def _ladle(c):
    c.rod("M100 118 L105 50", STEEL, 4)
    c.solid(oval(106, 38, 15, 18), STEEL)


@icon
def cook(c):
    worker(c, Person(skin=SKINS[2], hair=BLACK_HAIR, beard=moustache, hat=chef_hat, outfit=parka, coat=ORANGE), _ladle)


@icon
def stove(c):
    c.rod("M34 56 L34 26 L18 14", IRON, 12)
    c.solid(bar(96, 44, 112, 28, 9) | box(58, 26, 42, 32, 14) | circle(79, 24, 6), TEAL, depth=4)
    c.solid(poly(24, 100, 42, 100, 30, 122, 16, 122, r=3).paired(), IRON)
    c.solid(box(18, 58, 92, 50, 14), IRON)
    c.solid(box(10, 52, 108, 12, 5), STEEL)
    c.inlay(box(40, 72, 48, 26, 7), ORANGE.base)
    c.flat(poly(46, 95, 52, 80, 58, 88, 65, 75, 72, 88, 77, 81, 82, 95, r=2), GLOW.base)


@icon
def tent(c):
    c.solid(poly(64, 6, 92, 15, 64, 25, r=2), BLUE)
    c.rod("M64 40 L64 8", WOOD, 3)
    c.solid(path("M64 30 Q84 74 120 114 L8 114 Q44 74 64 30"), ORANGE)
    c.inlay(path("M64 58 Q70 94 86 114 L42 114 Q58 94 64 58"), GLOW.base)
    drift(c)


@icon
def igloo(c):
    c.solid(circle(60, 84, 54) & box(0, 0, 128, 114), SNOW)
    c.line("M26 48 Q60 56 94 48 M11 70 Q60 80 109 70 M9 93 Q30 98 56 98 M60 34 L60 52 M42 52 L38 74 M80 52 L84 72 "
           "M26 74 L24 95 M42 98 L42 111", ICE.shadow, 3)
    c.solid(arch(56, 66, 64, 52), ICE)
    c.inlay(arch(71, 82, 34, 36), AMBER.base)


@icon
def fossil(c):
    c.solid(circle(64, 60, 52) | poly(60, 80, 118, 76, 112, 120, 60, 112, r=6), STRAW)
    turns = [polar(62, 60, 2 + angle / 19, angle + 130) for angle in range(0, 721, 15)]
    for angle in range(360, 721, 28):
        c.line(spokes(62, 60, 2 + angle / 19, 12 + angle / 19, 1, angle + 130), WOOD.base, 3.4)
    c.line("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in turns), BARK.base, 4.5)


def _pick(c):
    handle(c, 26)
    c.solid(path("M82 36 Q102 8 125 40 Q104 30 82 36"), STEEL, depth=3)


@icon
def digger(c):
    worker(c, Person(hair=BLOND, style="bunches", hat=miner_helmet, outfit=scarf, coat=BLUE, accent=AMBER, lashes=True,
                     mood="grin"), _pick)


@icon
def husky(c):
    c.solid(poly(24, 4, 60, 34, 22, 58, r=7).paired(), IRON, (poly(30, 20, 46, 34, 29, 44).paired(), PINK))
    c.solid(poly(34, 98, 94, 98, 64, 126, r=5), RED)
    mask = cloud((46, 62, 15), (82, 62, 15)) | oval(64, 94, 46, 28)
    c.solid(path("M64 26 C94 26 104 46 106 62 L116 80 L104 84 Q90 110 64 110 Q38 110 24 84 L12 80 L22 62 "
                 "C24 46 34 26 64 26"), IRON, (mask, SNOW), depth=6)
    for x in (46, 82):
        c.dot(x, 63, 6, BLUE.base)
        eye(c, x, 63)
    c.inlay(box(58, 90, 12, 15, 6), PINK.base)
    c.line("M50 88 Q58 96 64 86 Q70 96 78 88", width=3)
    c.flat(poly(53, 74, 75, 74, 64, 88, r=5), INK)


@icon
def mammoth(c):
    c.solid(path("M8 80 C4 40 34 26 60 30 L90 60 L86 118 L64 118 L62 102 L54 106 L46 100 L40 106 L38 118 L14 118"),
            BARK)
    c.solid(path("M58 44 C56 6 108 6 110 48 Q110 90 120 102 Q118 118 104 110 Q94 98 90 76 Q60 76 58 44"), WOOD)
    c.solid(oval(58, 52, 13, 19), WOOD)
    c.solid(path("M82 66 Q104 88 118 56 Q128 78 110 89 Q88 94 76 74"), SNOW, depth=4)
    eye(c, 90, 44, 4)


@icon
def icecube(c):
    outline = poly(64, 8, 116, 34, 116, 94, 64, 122, 12, 94, 12, 34, r=10)
    c.flat(outline, ICE.base)
    c.flat(outline & poly(0, 28, 64, 60, 128, 28, 64, -10), ICE.light)
    c.flat(outline & poly(64, 60, 128, 28, 128, 128, 64, 128), ICE.shadow)
    c.line("M26 58 L26 76 M26 86 L26 87", WHITE, 5)
    c.line(outline)
    c.sparkle(94, 72, 12)


@icon
def seal(c):
    c.solid(path("M16 56 C12 12 78 12 78 56 Q84 84 102 82 L96 58 L110 68 L122 58 C124 100 100 116 60 116 "
                 "C20 116 14 88 16 56"), STEEL, (oval(42, 96, 22, 26), SNOW))
    c.solid(leaf(62, 92, 86, 120, 18), STEEL, depth=3)
    for x in (33, 59):
        eye(c, x, 48, 4.4)
    c.inlay(cloud((40, 63, 7), (52, 63, 7)), SNOW.base)
    c.flat(oval(46, 57, 5.5, 4), INK)


@icon
def iceberg(c):
    c.solid(poly(12, 112, 22, 62, 38, 66, 56, 6, 78, 44, 94, 34, 116, 112, r=4), ICE,
            (poly(56, 0, 58, 60, 76, 80, 68, 120, 128, 120, 128, 0), shaded(ICE.shadow)), (circle(50, 14, 26), SNOW))
    waves(c, 104)


@icon
def icebreaker(c):
    smoke(c, 22, 15, STEEL)
    c.solid(box(26, 26, 17, 34, 2), COAL, (box(0, 34, 128, 7), RED))
    c.solid(box(20, 52, 66, 28, 3) | box(50, 30, 38, 30, 4), SNOW, depth=4)
    c.inlay(box(58, 38, 24, 10, 2), GLOW.base)
    c.solid(path("M6 74 L70 74 L80 64 L122 58 Q116 90 88 114 L18 114 Q6 100 6 74"), ORANGE,
            (box(0, 94, 128, 30), SLATE))
    c.solid(poly(6, 121, 8, 106, 44, 110, 78, 106, 98, 90, 108, 104, 122, 96, 121, 121, r=3), ICE, depth=4)
