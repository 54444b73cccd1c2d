"""The Greenhouses: turnips, and all it takes to grow them in the dark."""

from canvas import pictures
from palette import (AMBER, BARK, GLOW, GREEN, ICE, IRON, ORANGE, PINE, PLUM, RED, SNOW, STEEL, STONE, STRAW, TEAL,
                     WHITE, WOOD, YELLOW)
from people import GINGER, Person, apron, straw_hat
from props import handle, smoke, spokes, worker
from shapes import arch, box, circle, cloud, leaf, path, poly, star

icon = pictures("icons/")


def sprout(c, x, y, size):
    c.solid(leaf(x, y, x - size, y - 0.9 * size, 0.7 * size), GREEN, depth=3)
    c.solid(leaf(x, y, x + 1.1 * size, y - 1.2 * size, 0.8 * size), GREEN, depth=3)


@icon
def turnip(c):
    with c.at(turn=14):
        for x, y in ((30, 12), (98, 12), (64, 2)):
            c.solid(leaf(64, 54, x, y, 26), GREEN, depth=5)
        c.solid(path("M64 44 C112 42 116 98 76 109 Q68 112 64 124 Q60 112 52 109 C12 98 16 42 64 44"), SNOW,
                (path("M0 30 L128 30 L128 72 Q96 86 64 78 Q32 88 0 70"), PLUM))
        c.line("M44 93 L54 95 M70 99 L79 96", SNOW.shadow, 3)


def _fork(c):
    handle(c, 50)
    c.rod("M94 24 L93 42 Q104 58 116 44 L117 26 M106 22 L105 50", STEEL, 4)


@icon
def farmer(c):
    worker(c, Person(hair=GINGER, style="braids", hat=straw_hat, outfit=apron, coat=RED, accent=GREEN, lashes=True),
           _fork)


@icon
def commune(c):
    house = poly(12, 56, 64, 12, 116, 56, 116, 112, 12, 112, r=4)
    c.solid(house, GLOW, (box(0, 0, 128, 56), ICE))
    for x in (26, 100):
        sprout(c, x, 98, 13)
    c.line("M14 56 L114 56 M42 32 L42 98 M86 32 L86 98 M64 14 L64 56", PINE.base, 4)
    c.line(house)
    c.solid(box(9, 96, 110, 22, 4), RED)
    c.solid(arch(49, 66, 30, 52), PINE)
    c.dot(71, 96, 2.5, GLOW.base)


@icon
def freight(c):
    c.rod("M32 88 L32 110 M82 88 L82 110", WOOD, 5)
    c.rod("M10 112 L96 112 C124 112 124 80 108 80", STEEL, 6)
    for x, top, material in ((36, 24, STRAW), (76, 38, WOOD)):
        c.solid(path(f"M{x - 13} {top - 10} L{x + 13} {top - 10} L{x + 7} {top + 2} C{x + 30} {top + 16} {x + 28} 84 "
                     f"{x + 16} 84 L{x - 16} 84 C{x - 28} 84 {x - 30} {top + 16} {x - 7} {top + 2}"), material)
        c.line(f"M{x - 7} {top + 2} L{x + 7} {top + 2}", RED.base, 4)
    sprout(c, 35, 67, 11)
    c.solid(box(8, 78, 96, 16, 6), RED)


@icon
def boiler(c):
    c.rod("M84 74 L108 74 L108 32", STEEL, 9)
    smoke(c, 92, 19)
    c.solid(box(26, 104, 14, 17, 3).paired(52), IRON)
    c.solid(box(12, 14, 80, 96, 30), ORANGE, (box(0, 60, 128, 8), AMBER))
    c.solid(circle(52, 39, 15), SNOW)
    c.line("M52 40 L59 32", RED.base, 3.5)
    c.inlay(arch(33, 75, 38, 26), AMBER.light)
    c.line("M43 80 L43 100 M52 76 L52 100 M61 80 L61 100", width=3)


@icon
def seedvault(c):
    c.solid(poly(4, 116, 16, 40, 64, 30, 112, 40, 124, 116, r=12), STONE,
            (cloud((20, 34, 18), (46, 28, 18), (80, 28, 18), (108, 36, 20)), SNOW))
    sprout(c, 62, 32, 21)
    c.solid(circle(64, 82, 33), IRON)
    c.solid(circle(64, 82, 25), STEEL)
    c.rod(spokes(64, 82, 0, 15, 5), AMBER, 4)
    c.inlay(circle(64, 82, 5.5), AMBER.base)


@icon
def dome(c):
    glass = circle(64, 80, 56) & box(0, 0, 128, 102)
    c.solid(box(55, 12, 18, 16, 6), AMBER)
    c.solid(glass, ICE)
    c.solid(box(59, 74, 10, 28), BARK)
    c.solid(cloud((46, 70, 14), (64, 58, 17), (82, 70, 14), (64, 70, 12)), GREEN)
    for x, y in ((48, 69), (66, 55), (78, 72)):
        c.dot(x, y, 3.6, RED.base)
    c.line("M64 26 Q24 48 28 100 M64 26 Q104 48 100 100 M20 50 Q64 34 108 50 M10 82 L28 79 M100 79 L118 82", WHITE, 3)
    c.line(glass)
    c.solid(box(5, 98, 118, 20, 6), TEAL)


@icon
def pocketsun(c):
    c.solid(star(64, 54, 51, 35, 12, r=3), ORANGE, depth=4)
    c.solid(circle(64, 54, 30), YELLOW)
    c.line("M48 51 Q52 45 56 51 M72 51 Q76 45 80 51 M55 62 Q64 71 73 62", width=3.4)
    c.solid(poly(36, 96, 92, 96, 86, 122, 42, 122, r=4), RED)
    c.solid(box(30, 88, 68, 14, 5), RED)
