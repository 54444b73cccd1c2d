"""Currencies, time warps, boosts, and the icons of missions and researcher effects."""

from canvas import pictures, register
from palette import (AMBER, BARK, BLUE, COAL, GLOW, GREEN, ICE, INK, ORANGE, RED, SLATE, SNOW, STEEL, TEAL, VIOLET,
                     WHITE, WOOD, YELLOW)
from people import Person, bobble_hat, stripes
from props import waves
from shapes import arch, bar, box, circle, cloud, oval, path, polar, poly, ring, star
from subjects import glyphs

icon = pictures("icons/")

BOLT = poly(78, 4, 22, 74, 56, 74, 46, 124, 108, 48, 70, 48, r=3)


@icon
def comrade(c):
    Person(hat=bobble_hat, outfit=stripes, coat=BLUE, mood="grin")(c)


@icon
def ferry(c):
    c.solid(cloud((44, 14, 8), (32, 12, 6)), SNOW)
    c.solid(poly(52, 22, 72, 22, 74, 50, 52, 50, r=2), AMBER, (box(40, 10, 50, 20), COAL))
    c.solid(poly(24, 46, 92, 46, 102, 82, 24, 82, r=6), SNOW)
    for x in (34, 54, 74):
        c.inlay(box(x, 56, 13, 13, 3), GLOW.base)
    c.solid(path("M8 80 L80 80 L122 70 Q116 104 98 114 L24 114 Q10 102 8 80"), RED, (box(0, 88, 128, 6), SNOW))
    waves(c)


@icon
def scientist(c):
    flask = poly(50, 16, 78, 16, 78, 48, 118, 120, 10, 120, 50, 48, r=13)
    c.solid(flask, ICE, (path("M0 72 Q40 62 64 72 Q90 80 128 68 L128 128 L0 128"), BLUE))
    c.solid(box(42, 8, 44, 14, 7), SNOW)
    for x, y, radius in ((52, 98, 7), (76, 90, 4.5), (72, 106, 3), (65, 54, 4)):
        c.dot(x, y, radius, WHITE, 0.85)


def coin(c, x, y, radius):
    c.solid(circle(x, y, radius), AMBER)
    c.line(circle(x, y, 0.7 * radius), AMBER.shadow, radius / 12)
    c.flat(star(x + radius / 24, y + radius / 16, radius / 2, radius / 4, r=1), AMBER.shadow)
    c.flat(star(x, y, radius / 2, radius / 4, r=1), GLOW.light)


def coin_stack(c, x, y, count):
    for i in range(count):
        c.solid(box(x - 28 + 3 * (i % 2), y - 16 * (i + 1), 56, 16, 6), AMBER)


@icon
def gold(c):
    coin_stack(c, 88, 108, 6)
    coin(c, 48, 80, 40)
    c.sparkle(26, 26, 13, GLOW.light)


@icon
def gold_pile(c):
    coin_stack(c, 66, 104, 6)
    coin_stack(c, 34, 114, 4)
    coin_stack(c, 92, 112, 3)
    coin(c, 66, 98, 24)


@icon
def gold_sack(c):
    for x, y in ((48, 24), (80, 22), (64, 18)):
        coin(c, x, y, 13)
    c.solid(path("M32 26 Q64 36 96 26 L84 48 C126 76 120 120 64 120 C8 120 2 76 44 48"), WOOD)
    c.solid(bar(44, 48, 84, 48, 9), RED)
    coin(c, 64, 86, 20)


@icon
def gold_barrel(c):
    for x, y in ((38, 36), (90, 36), (52, 22), (76, 20), (64, 36)):
        coin(c, x, y, 14)
    c.solid(path("M24 42 L104 42 Q118 82 102 120 L26 120 Q10 82 24 42"), WOOD, (box(0, 54, 128, 9), STEEL),
            (box(0, 100, 128, 9), STEEL))
    c.line("M44 66 L44 97 M64 66 L64 97 M84 66 L84 97", WOOD.shadow, 3)


@icon
def gold_chest(c):
    c.solid(box(16, 12, 96, 60, 18), BARK)
    for x, y in ((30, 62), (98, 62), (44, 46), (84, 46), (64, 38), (54, 62), (76, 62)):
        coin(c, x, y, 14)
    c.solid(box(10, 66, 108, 54, 7), RED, (box(22, 60, 12, 70).paired(), AMBER))
    c.solid(box(53, 66, 22, 28, 6), AMBER)
    c.dot(64, 79, 4)


@icon
def gold_boat(c):
    for x, y in ((30, 68), (98, 66), (42, 48), (86, 46), (54, 30), (74, 24), (64, 48), (52, 68), (76, 68)):
        coin(c, x, y, 15)
    c.solid(path("M6 66 Q64 86 122 62 Q118 112 92 114 L34 114 Q10 110 6 66"), VIOLET)
    waves(c)


def _science_hoard(c, places):
    for x, y, scale in places:
        c.place(scientist, x, y, scale)


register("icons/science-pair", _science_hoard, ((82, 56, 0.76), (42, 82, 0.62)))


@icon
def science_crate(c):
    _science_hoard(c, ((36, 54, 0.56), (92, 54, 0.56), (64, 46, 0.68)))
    c.solid(box(10, 76, 108, 44, 5), WOOD)
    c.line("M14 98 L114 98", WOOD.shadow, 3)
    c.solid(box(10, 76, 16, 44, 3).paired(), BARK, depth=4)


@icon
def trophy(c):
    c.rod("M32 26 L13 26 Q11 60 42 64 M96 26 L115 26 Q117 60 86 64", AMBER, 6)
    c.solid(path("M28 10 L100 10 C102 56 90 72 72 80 Q70 94 82 102 L46 102 Q58 94 56 80 C38 72 26 56 28 10"), AMBER)
    c.solid(box(34, 100, 60, 20, 5), BARK)
    c.flat(star(63, 42, 18, 9, r=2), GLOW.light)


def compass_rose(c):
    c.solid(ring(64, 64, 44, 31), SLATE)
    c.solid(star(64, 64, 46, 17, 4).turned(45), SNOW, depth=4)
    c.inlay(star(64, 64, 60, 21, 4), TEAL.light)
    for angle in range(0, 360, 90):
        c.flat(poly(64, 6, 78, 49.5, 64, 64).turned(angle), TEAL.shadow)
    c.line(star(64, 64, 60, 21, 4))
    c.inlay(circle(64, 64, 8), AMBER.base)


def hourglass(c):
    glass = path("M32 18 L96 18 C98 48 74 54 72 64 C74 74 98 80 96 110 L32 110 C30 80 54 74 56 64 C54 54 30 48 32 18")
    c.solid(glass, ICE, (box(0, 38, 128, 28) | poly(64, 78, 112, 116, 16, 116), VIOLET), depth=6)
    c.line("M64 64 L64 82", VIOLET.base, 3)
    for y in (7, 106):
        c.solid(box(22, y, 84, 15, 7), WOOD)


def _dial(c, x, y, radius, hours, case):
    c.solid(circle(x, y, radius), case)
    c.solid(circle(x, y, 0.76 * radius), SNOW, depth=4)
    sweep = (value for angle in range(0, hours * 30 + 1, 10) for value in polar(x, y, 0.62 * radius, angle))
    c.flat(poly(x, y, *sweep), VIOLET.light)
    tip_x, tip_y = polar(x, y, 0.42 * radius, hours * 30)
    c.line(f"M{x} {y - 0.55 * radius} L{x} {y} L{tip_x:.1f} {tip_y:.1f}", width=5.5)


def pocket_watch(c):
    c.solid(ring(64, 17, 13, 6), AMBER)
    c.solid(box(55, 22, 18, 14, 3), AMBER)
    _dial(c, 64, 77, 45, 4, AMBER)


def alarm_clock(c):
    c.rod("M40 100 L28 117 M88 100 L100 117 M64 28 L64 14 M56 13 L72 13", STEEL, 6)
    c.solid(path("M10 46 C-2 16 34 -2 50 20").paired(), AMBER, depth=5)
    _dial(c, 64, 71, 46, 10, VIOLET)


@icon
def card(c):
    glyphs.playing_card(c, BLUE, 8)


@icon
def medals(c):
    c.solid(poly(22, 6, 52, 6, 78, 60, 50, 62, r=2), BLUE)
    c.solid(poly(22, 6, 52, 6, 78, 60, 50, 62, r=2).mirrored(), RED)
    coin(c, 64, 85, 36)


@icon
def output(c):
    for i, height in enumerate((34, 56)):
        c.solid(box(8 + 34 * i, 118 - height, 28, height, 5), TEAL)
    c.solid(poly(92, 6, 122, 46, 107, 46, 107, 118, 77, 118, 77, 46, 62, 46, r=4), GREEN)


@icon
def crit(c):
    c.solid(path("M60 64 Q66 104 50 118 L60 122 Q76 104 68 64"), GREEN)
    for angle in range(0, 360, 90):
        c.solid(glyphs.HEART.scaled(0.52, 64, 114).moved(0, -54).turned(angle + 45, 64, 60), GREEN, depth=5)


@icon
def power(c):
    c.solid(star(64, 64, 61, 36, 9, r=2), RED)
    c.solid(star(64, 64, 36, 20, 9, r=1).turned(20), YELLOW)


@icon
def speed(c):
    c.solid(BOLT, YELLOW, depth=7)


@icon
def flag(c):
    c.solid(path("M26 18 C56 2 78 34 118 18 L102 46 L118 74 C78 90 56 58 26 74"), TEAL, (star(62, 45, 18, 9), SNOW))
    c.rod("M24 16 L24 116", WOOD, 7)
    c.solid(circle(24, 13, 8), AMBER)


@icon
def back_to_evergreen(c):
    c.solid(box(84, 16, 16, 34, 2), STEEL)
    c.solid(poly(22, 62, 64, 24, 106, 62, 106, 118, 22, 118, r=4), RED)
    c.solid(bar(14, 64, 64, 18, 16) | bar(64, 18, 114, 64, 16), SNOW, depth=5)
    c.inlay(arch(48, 70, 32, 48), GLOW.base)


def _with_badge(c, subject, badge):
    c.place(subject, 56, 58, 0.88)
    c.place(badge, 94, 94, 0.5)


def _up(c):
    c.solid(glyphs.ARROW, GREEN)


def _plus(c):
    c.solid(glyphs.CROSS, GREEN)


def _megaphone(c):
    with c.at(turn=-14):
        c.solid(bar(40, 76, 46, 106, 15), BARK)
        c.solid(poly(12, 48, 44, 46, 102, 16, 102, 106, 44, 78, 12, 76, r=6), RED, (box(30, 0, 16, 128), SNOW))
        c.solid(oval(103, 61, 12, 46), SNOW)


def _coffee(c):
    c.rod("M44 34 Q34 24 46 12 M68 34 Q58 24 70 10", SNOW, 4)
    c.solid(ring(96, 78, 25, 13), TEAL)
    c.solid(poly(14, 44, 98, 44, 92, 120, 20, 120, r=12), TEAL, (box(0, 70, 128, 18), SNOW))


def _toolbox(c):
    c.rod("M44 44 L44 24 L84 24 L84 44", STEEL, 7)
    c.solid(box(8, 42, 112, 72, 11), ORANGE)
    c.line("M9 70 L119 70")
    c.solid(box(28, 61, 14, 22, 4).paired(), STEEL, depth=3)


for _key, _draw in {"specops_point": compass_rose, "timehack_1": hourglass, "timehack_4": pocket_watch,
                    "timehack_24": alarm_clock, "science": scientist, "cards": glyphs.cards, "price": glyphs.tag,
                    "ad-watch-currency": glyphs.ad, "mission-trade": glyphs.trades, "go": gold, "sc": scientist,
                    "supremepass": glyphs.season_pass, "boost-radio": glyphs.radio, "boost-megaphone": _megaphone,
                    "boost-coffee": _coffee, "boost-toolbox": _toolbox, "boost-lantern": glyphs.lantern,
                    "boost-bell": glyphs.bell}.items():
    register(f"icons/{_key}", _draw)
register("icons/mission-upgrade", _with_badge, card, _up)
register("icons/mission-collect", _with_badge, glyphs.cards, _plus)
register("icons/boost-crew", _with_badge, comrade, _up)
register("icons/boost-science", _with_badge, scientist, _up)


def _rarity_card(c, material, stars):
    with c.at(turn=8):
        c.solid(box(25, 11, 78, 106, 11), SNOW, depth=4)
        c.solid(box(33, 19, 62, 90, 6), material, outlined=False, depth=5)
        c.flat(glyphs.PLAIN["account"].scaled(0.46, 64, 42), INK, 0.55)
        for i in range(stars):
            c.flat(star(64 + (i - (stars - 1) / 2) * 14.5, 97, 8, 4), WHITE)


for _key, _look in {"common": (BLUE, 1), "rare": (TEAL, 2), "epic": (VIOLET, 3), "event": (RED, 3),
                    "supreme": (AMBER, 4), "ltecommon": (BLUE, 1), "lterare": (TEAL, 2)}.items():
    register(f"icons/{_key}", _rarity_card, *_look)
