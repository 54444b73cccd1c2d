"""The cast of The Warm Current."""

from canvas import pictures
from palette import (AMBER, BARK, BLUE, CORAL, GLOW, GREEN, ICE, ORANGE, PINE, PINK, PLUM, RED, SKINS, SNOW, STEEL,
                     STRAW, TEAL, VIOLET, WOOD, YELLOW)
from people import BLACK_HAIR, TORSO, Person, apron, headscarf
from props import eye, waves, worker
from shapes import arch, bar, box, circle, cloud, leaf, oval, path, polar, poly, ring

icon = pictures("voyages/tropic/icons/")

LEMON = oval(64, 70, 46, 37) | bar(14, 70, 114, 70, 17)


def _fan(y):
    """A scallop whose hinge is at height y."""
    lobes = ((*polar(64, y - 42, 42, angle), 17) for angle in range(-75, 76, 30))
    return cloud(*lobes) | poly(12, y - 42, 64, y - 84, 116, y - 42, 64, y + 2)


@icon
def seashell(c):
    c.solid(box(38, 98, 52, 20, 7), CORAL)
    c.solid(_fan(112), CORAL)
    c.line("M56 96 L24 48 M60 92 L44 30 M64 90 L64 24 M68 92 L84 30 M72 96 L104 48", CORAL.shadow, 3.4)


@icon
def lemon(c):
    c.solid(LEMON.turned(-28), YELLOW)
    c.solid(leaf(90, 36, 46, 10, 22), GREEN, depth=4)
    for x, y in ((76, 84), (86, 72), (64, 90)):
        c.dot(x, y, 2.2, YELLOW.shadow)


def _basket(c):
    for x, y in ((94, 68), (112, 68), (103, 58)):
        c.solid(oval(x, y, 10, 9), YELLOW)
    c.solid(poly(80, 72, 124, 72, 118, 104, 86, 104, r=5), WOOD)


@icon
def picker(c):
    worker(c, Person(skin=SKINS[3], hair=BLACK_HAIR, style="curls", hat=headscarf, outfit=apron, coat=TEAL,
                     accent=CORAL, lashes=True, mood="laugh"), _basket)


@icon
def parrot(c):
    c.solid(leaf(52, 80, 14, 124, 20), BLUE, depth=4)
    c.rod("M46 108 L112 108", WOOD, 6)
    c.solid(path("M52 36 C52 0 102 0 100 38 C106 78 88 104 44 102 Q40 66 52 36"), RED, (circle(86, 34, 14), SNOW))
    c.solid(leaf(66, 50, 30, 104, 32), TEAL, (circle(66, 48, 26), YELLOW), depth=5)
    c.solid(path("M96 26 C120 22 122 50 110 62 Q108 50 94 48"), AMBER, depth=3)
    eye(c, 85, 32, 4)
    c.inlay(box(66, 98, 16, 12, 5), AMBER.base)


@icon
def lemontree(c):
    c.solid(path("M56 70 L72 70 Q70 110 84 121 L44 121 Q58 110 56 70"), BARK)
    c.solid(cloud((32, 58, 25), (48, 32, 24), (80, 32, 25), (96, 58, 25), (64, 62, 27)), GREEN)
    for x, y in ((34, 58), (56, 30), (86, 38), (64, 66), (96, 64)):
        c.inlay(LEMON.turned(-40).scaled(0.2).moved(x - 64, y - 64), YELLOW.base)


@icon
def stilthut(c):
    c.rod("M34 84 L32 114 M64 84 L64 114 M94 84 L96 114", BARK, 6)
    c.solid(box(28, 46, 72, 42), TEAL)
    c.inlay(arch(53, 62, 22, 26), GLOW.base)
    c.solid(box(16, 84, 96, 10, 4), WOOD)
    c.solid(poly(64, 4, 122, 56, 102, 52, 94, 60, 78, 52, 64, 58, 50, 52, 34, 60, 26, 52, 6, 56, r=3), STRAW)
    waves(c, 111, TEAL)


@icon
def pearl(c):
    c.solid(_fan(108), VIOLET, (oval(64, 74, 40, 44), PINK))
    c.solid(oval(64, 92, 56, 12), PINK)
    c.solid(circle(64, 72, 24), SNOW)
    c.solid(path("M8 92 Q64 106 120 92 C112 128 16 128 8 92"), VIOLET)
    c.sparkle(56, 64, 9)


@icon
def diver(c):
    c.solid(TORSO, TEAL)
    c.solid(box(14, 42, 100, 26, 8) | box(54, 6, 20, 14, 4), ORANGE)
    c.solid(box(34, 84, 60, 18, 8), ORANGE)
    c.solid(circle(64, 54, 41), AMBER)
    c.solid(circle(64, 55, 28), ORANGE)
    c.inlay(circle(64, 55, 21), SKINS[1].base)
    for x in (56, 72):
        eye(c, x, 52, 3.2)
    c.line("M58 62 Q64 68 70 62", width=2.6)
    c.dot(64, 55, 20, ICE.base, 0.25)


@icon
def turtle(c):
    c.solid(leaf(32, 80, 6, 108, 20), GREEN, depth=4)
    c.solid(bar(84, 78, 104, 58, 22) | oval(105, 54, 18, 16), GREEN)
    c.solid(path("M10 80 C8 16 94 16 92 80"), PINE)
    c.line("M38 46 L62 46 L70 62 L60 78 M38 46 L30 62 L40 78 M30 62 L15 60 M70 62 L87 60", PINE.light, 3.4)
    c.solid(box(6, 76, 90, 13, 6), STRAW)
    c.solid(leaf(76, 82, 56, 120, 24), GREEN, depth=4)
    eye(c, 107, 50)
    c.line("M108 61 Q114 63 119 59", width=2.6)


@icon
def submarine(c):
    c.rod("M68 40 L68 16 L84 16", STEEL, 6)
    c.solid(box(50, 34, 38, 26, 7), CORAL)
    c.solid(poly(6, 52, 36, 80, 6, 108, r=6), STEEL)
    c.solid(oval(70, 80, 52, 31), CORAL, (box(0, 96, 128, 30), PLUM))
    for x in (48, 73, 98):
        c.solid(circle(x, 77, 10), AMBER, depth=3)
        c.dot(x, 77, 5, ICE.light)


@icon
def tea(c):
    c.solid(leaf(60, 50, 30, 14, 20), GREEN, depth=3)
    c.solid(leaf(62, 50, 90, 6, 24), GREEN, depth=3)
    c.solid(oval(62, 108, 54, 12), TEAL)
    c.solid(ring(102, 72, 20, 10), SNOW)
    c.solid(path("M16 52 L104 52 C104 124 16 124 16 52"), SNOW, (box(0, 70, 128, 9), TEAL))
    c.inlay(oval(60, 52, 44, 9), WOOD.base)


@icon
def teapot(c):
    c.solid(ring(100, 70, 23, 12), BLUE)
    c.solid(path("M34 100 C10 94 18 62 4 46 L20 42 Q28 66 40 66"), BLUE)
    c.solid(circle(64, 22, 8), AMBER)
    c.solid(oval(64, 42, 25, 14), SNOW)
    c.solid(oval(64, 78, 41, 37) | box(42, 104, 44, 14, 4), BLUE,
            *((circle(*polar(62, 78, 11, angle), 6), SNOW) for angle in range(0, 360, 72)))


@icon
def bazaar(c):
    c.rod("M22 56 L22 100 M106 56 L106 100", WOOD, 5)
    for x, heap in ((40, ORANGE), (88, YELLOW), (64, GREEN)):
        c.solid(poly(x, 66, x + 20, 98, x - 20, 98, r=7), heap, depth=4)
    c.solid(box(12, 94, 104, 26, 4), TEAL, (box(0, 103, 128, 6), AMBER))
    canopy = path("M64 6 C72 30 112 22 120 52 L8 52 C16 22 56 30 64 6")
    c.solid(canopy | cloud(*((20 + 22 * i, 51, 11.2) for i in range(5))), PLUM,
            (poly(64, 0, 53, 52, 53, 70, 31, 70, 31, 48).paired(), STRAW), depth=5)


@icon
def clipper(c):
    c.rod("M42 90 L42 16 M78 90 L78 8", BARK, 3)
    for x, top in ((42, 22), (78, 14)):
        for y, half, height in ((top, 12, 22), (top + 26, 17, 78 - top - 26)):
            c.solid(path(f"M{x - half} {y} L{x + half} {y} Q{x + half + 8} {y + height / 2} {x + half} {y + height} "
                         f"L{x - half} {y + height} Q{x - half + 6} {y + height / 2} {x - half} {y}"), SNOW, depth=4)
    c.solid(poly(100, 34, 122, 74, 104, 76, r=2), CORAL, depth=3)
    c.solid(path("M6 78 L28 80 L32 86 L122 82 Q110 104 94 114 L24 114 Q8 102 6 78"), BARK, (box(0, 92, 128, 5), AMBER))
    waves(c, material=TEAL)
