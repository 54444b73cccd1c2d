"""Townsfolk, composed from drawn parts: a bust on the icon grid, with the head around (64, 58)."""

from dataclasses import dataclass
from typing import Callable, Optional

from palette import AMBER, BARK, COAL, GLOW, ICE, INK, RED, SKINS, SLATE, SNOW, STEEL, STRAW, WHITE, Material, shaded
from shapes import bar, box, circle, cloud, leaf, oval, path, polar, poly, ring, star, union

BLACK_HAIR, BROWN_HAIR, GINGER, BLOND, GREY = (shaded(tone) for tone in
                                               ("#454059", "#7D4E33", "#DB6F32", "#EFC765", "#DDE1E8"))
HEAD = path("M64 30 C82 30 90 42 90 58 C90 76 80 87 64 87 C48 87 38 76 38 58 C38 42 46 30 64 30")
TORSO = path("M20 118 C20 96 36 86 64 86 C92 86 108 96 108 118 Q108 124 102 124 L26 124 Q20 124 20 118")


@dataclass(frozen=True)
class Person:
    skin: Material = SKINS[0]
    hair: Material = BROWN_HAIR
    style: str = "short"
    coat: Material = SLATE
    accent: Material = RED
    outfit: Optional[Callable] = None
    hat: Optional[Callable] = None
    beard: Optional[Callable] = None
    glasses: Optional[Callable] = None
    mood: str = "smile"
    lashes: bool = False

    def __call__(self, c):
        _hair_behind(c, self)
        (self.outfit or jumper)(c, self)
        for x in (37, 91):
            c.solid(circle(x, 62, 6), self.skin)
        c.solid(HEAD, self.skin, depth=5)
        _face(c, self)
        _fringe(c, self)
        for part in (self.glasses, self.hat):
            if part:
                part(c, self)


def _face(c, who):
    pen = min(2.6, 0.8 * c.outline)
    for x in (47, 81):
        c.flat(oval(x, 69, 5, 3.4), RED.base, 0.28)
    if who.beard:
        who.beard(c, who)
    for x, side in ((53, -1), (75, 1)):
        if who.mood == "laugh" or (who.mood == "wink" and side > 0):
            c.line(f"M{x - 4} 61 Q{x} 55 {x + 4} 61", width=pen)
        else:
            c.flat(oval(x, 60, 3.1, 4), INK)
            c.dot(x - 1, 58.5, 1.1, WHITE)
        if who.lashes:
            c.line(f"M{x + 2 * side} 58.5 L{x + 5.5 * side} 57", width=0.7 * pen)
        lift = 2.5 if who.mood == "wry" and side > 0 else 0
        c.line(f"M{x - 4} {52.5 - lift} Q{x} {50 - lift} {x + 4} {52.5 - lift}", who.hair.shadow, pen)
    if who.mood in ("grin", "laugh"):
        mouth = path("M56 74 Q64 76 72 74 C71 84 57 84 56 74")
        c.flat(mouth, "#5A1F2E")
        c.flat(mouth & box(50, 70, 28, 7.4), WHITE)
        c.line(mouth, width=0.6 * pen)
    else:
        c.line("M58 77 Q66 79 71 74" if who.mood == "wry" else "M57 75 Q64 81 71 75", width=pen)
    if who.beard in (moustache, full_beard, long_beard):
        c.inlay(path("M64 68 C56 65 53 72 46 71 C49 79 60 77 64 73 C68 77 79 79 82 71 C75 72 72 65 64 68"),
                who.hair.base)
    c.flat(oval(64.5, 67, 4.6, 3.8), who.skin.shadow)
    c.flat(oval(63.5, 65.8, 2.4, 1.6), who.skin.light)


def _hair_behind(c, who):
    if who.style == "long":
        c.solid(path("M64 26 C98 26 96 60 102 88 Q96 102 64 98 Q32 102 26 88 C32 60 30 26 64 26"), who.hair)
    elif who.style == "bob":
        c.solid(path("M64 25 C94 25 100 50 99 76 Q96 86 64 84 Q32 86 29 76 C28 50 34 25 64 25"), who.hair)
    elif who.style == "curls":
        c.solid(cloud((64, 52, 26), *((*polar(64, 54, 28, angle), 11) for angle in range(-120, 121, 30))), who.hair)
    elif who.style == "bun" and not who.hat:
        c.solid(circle(64, 21, 13), who.hair)
    elif who.style in ("bunches", "bun"):
        c.solid(circle(31, 73, 11).paired(), who.hair)
    elif who.style == "wild":  # A hat flattens all but the sides.
        c.solid(star(64, 48, 42, 28, 11, r=3) & box(0, 36 if who.hat else 0, 128, 36 if who.hat else 72), who.hair)


def _fringe(c, who):
    if who.style == "bald":
        c.solid(cloud((37, 50, 6), (40, 44, 5)).paired(), who.hair)
        return
    if who.style in ("short", "bob"):
        hairline = "C86 54 84 48 82 42 C72 48 54 47 46 42 C44 48 42 54 37 59"
    elif who.style in ("curls", "wild"):
        hairline = "Q84 54 84 45 Q76 48 72 41 Q64 47 56 41 Q52 48 44 45 Q44 54 37 59"
    else:
        hairline = "C84 50 70 48 64 38 C58 48 44 50 37 59"
    c.solid(path("M37 59 C31 36 46 25 64 25 C82 25 97 36 91 59 " + hairline), who.hair, depth=3.5)
    if who.style == "braids":
        c.solid(cloud((37, 75, 6.5), (35, 84, 6.5), (35, 93, 6), (36, 104, 4.5)).paired(), who.hair, depth=3)
        c.inlay(box(30, 97, 11, 4, 2).paired(), who.accent.base)


# Beards

def moustache(c, who):
    """Drawn with the face, over the mouth; it only needs a shadow here."""
    c.flat(oval(64, 74, 14, 4), who.skin.shadow)


def chin_beard(c, who):
    c.solid(path("M38 62 C36 84 50 95 64 95 C78 95 92 84 90 62 C86 76 78 84 64 84 C50 84 42 76 38 62"), who.hair,
            depth=3)


def full_beard(c, who):
    c.solid(path("M38 61 C32 86 48 100 64 100 C80 100 96 86 90 61 Q84 74 64 69 Q44 74 38 61"), who.hair, depth=5)


def long_beard(c, who):
    c.solid(path("M38 61 C32 88 52 98 64 115 C76 98 96 88 90 61 Q84 74 64 69 Q44 74 38 61"), who.hair, depth=5)


# Glasses

def spectacles(c, who):
    for x in (52, 76):
        c.dot(x, 60, 8.5, WHITE, 0.15)
        c.line(circle(x, 60, 8.5), width=2.2)
    c.line("M61 59 Q64 57 67 59 M43 58 L38 56 M85 58 L90 56", width=2.2)


def square_glasses(c, who):
    c.flat(box(43, 54, 18, 13, 4).paired(), WHITE, 0.25)
    c.line(box(43, 54, 18, 13, 4).paired(), who.accent.shadow, 2.6)
    c.line("M61 59 L67 59", who.accent.shadow, 2.6)


def monocle(c, who):
    c.line("M84 64 Q92 80 84 94", AMBER.base, 1.4)
    c.dot(76, 60, 8, ICE.base, 0.4)
    c.line(circle(76, 60, 8), AMBER.shadow, 2.4)


# Hats

def bobble_hat(c, who):
    c.solid(circle(64, 13, 8.5), SNOW)
    c.solid(path("M37 42 C36 8 92 8 91 42"), who.accent)
    c.solid(box(34, 34, 60, 14, 6), who.accent)
    c.line(" ".join(f"M{x} 38.5 L{x} 43.5" for x in range(43, 90, 7)), who.accent.shadow, 2)


def souwester(c, who):
    c.solid(path("M39 38 C38 6 90 6 89 38"), who.coat)
    c.solid(path("M20 58 C24 36 44 30 64 30 C84 30 104 36 108 58 Q100 62 91 53 Q64 38 37 53 Q28 62 20 58"), who.coat)


def skipper_cap(c, who):
    c.solid(path("M38 38 C20 22 44 13 64 13 C84 13 108 22 90 38"), SNOW)
    c.solid(box(37, 32, 54, 10, 3), SLATE)
    c.solid(path("M36 42 L92 42 C88 52 40 52 36 42"), COAL)
    c.inlay(circle(64, 29, 5.5), AMBER.base)


def flat_cap(c, who):
    c.solid(path("M35 44 C26 20 56 16 72 19 C92 20 100 32 93 44"), who.accent)
    c.solid(path("M36 43 Q64 32 98 43 Q94 51 64 46 Q42 49 36 43"), who.accent)


def straw_hat(c, who):
    c.solid(oval(64, 37, 47, 11), STRAW)
    c.solid(path("M42 35 C40 4 88 4 86 35 Q64 42 42 35"), STRAW,
            (path("M30 24 Q64 35 98 24 L98 50 L30 50"), who.accent))


def fur_hat(c, who):
    c.solid(path("M36 40 C34 8 94 8 92 40"), who.accent)
    c.solid(cloud((35, 46, 8), (33, 56, 8), (33, 66, 8), (35, 74, 6)).paired(), STRAW, depth=4)
    c.solid(cloud(*((64 + dx, 36 + dx * dx / 150, 9.5) for dx in range(-22, 23, 11))), STRAW, depth=4)


def goggles(c, who):
    c.solid(box(35, 33, 58, 8, 3), BARK)
    for x in (52, 76):
        c.solid(circle(x, 35, 11), AMBER)
        c.inlay(circle(x, 35, 6.5), ICE.base)
        c.dot(x - 2, 33, 2, WHITE)


def miner_helmet(c, who):
    c.solid(path("M36 42 C34 8 94 8 92 42"), who.accent)
    c.solid(box(30, 39, 68, 8, 4), who.accent)
    c.solid(circle(64, 27, 10), STEEL)
    c.inlay(circle(64, 27, 6), GLOW.light)


def top_hat(c, who):
    c.solid(poly(41, 5, 87, 5, 84, 40, 44, 40, r=5), COAL, (box(30, 26, 70, 10), who.accent))
    c.solid(path("M28 36 Q64 42 100 36 Q102 47 64 47 Q26 47 28 36"), COAL)


def beret(c, who):
    c.rod("M62 18 L64 11", who.accent, 2)
    c.solid(oval(59, 30, 34, 14).turned(-10, 59, 30), who.accent)


def headscarf(c, who):
    c.solid(leaf(86, 30, 106, 16, 13) | leaf(86, 32, 110, 40, 12), who.accent)
    c.solid(path("M35 54 C28 12 100 12 93 54 Q64 30 35 54"), who.accent)
    for x, y in ((46, 36), (58, 29), (70, 35), (80, 32), (86, 41)):
        c.dot(x, y, 1.8, SNOW.base)


def earmuffs(c, who):
    c.rod("M35 56 C30 12 98 12 93 56", STEEL, 3)
    c.solid(oval(34, 60, 9, 12).paired(), who.accent, depth=4)


def chef_hat(c, who):
    c.solid(cloud((44, 23, 13), (64, 18, 14), (84, 23, 13), (64, 30, 14)), SNOW)
    c.solid(box(39, 32, 50, 13, 3), SNOW)


def star_hat(c, who):
    c.solid(path("M40 40 C48 22 56 6 76 4 Q88 5 92 14 Q82 12 78 16 Q82 28 88 40"), who.coat)
    c.solid(oval(64, 41, 39, 7), who.coat)
    c.flat(star(63, 24, 7, 3.2), GLOW.base)


def bicorne(c, who):
    hat = path("M14 44 C34 36 36 8 64 8 C92 8 94 36 114 44 Q100 50 64 44 Q28 50 14 44")
    c.solid(hat, AMBER, (hat.scaled(0.84, 64, 44), SLATE))
    c.inlay(circle(64, 29, 8), RED.base)
    c.dot(64, 29, 3.4, SNOW.base)


def crown(c, who):
    c.solid(poly(41, 38, 35, 12, 52, 23, 64, 5, 76, 23, 93, 12, 87, 38, r=2), AMBER)
    c.inlay(star(64, 28, 6, 4.2, 4), who.accent.base)


# Outfits

def jumper(c, who):
    zigzag = poly(*(v for i in range(13) for v in (10 + 9 * i, 104 + 5 * (i % 2))),
                  *(v for i in range(12, -1, -1) for v in (10 + 9 * i, 110 + 5 * (i % 2))))
    c.solid(TORSO, who.coat, (zigzag, SNOW))
    c.solid(box(46, 80, 36, 16, 7), who.coat)


def stripes(c, who):
    c.solid(TORSO, SNOW, *((box(10, y, 108, 6), who.coat) for y in (94, 105, 116)))
    c.solid(poly(47, 84, 81, 84, 64, 106, r=4), who.accent)


def scarf(c, who):
    c.solid(TORSO, who.coat)
    c.solid(box(70, 92, 15, 28, 3), who.accent, (box(60, 108, 40, 5), SNOW))
    c.solid(box(40, 80, 48, 19, 9), who.accent)


def apron(c, who):
    c.solid(TORSO, who.coat)
    c.solid(poly(40, 89, 48, 87, 51, 104, 77, 104, 80, 87, 88, 89, 86, 124, 42, 124, r=2), who.accent, depth=4)
    for x in (49, 79):
        c.dot(x, 110, 2.4, GLOW.base)


def oilskins(c, who):
    c.solid(TORSO, who.coat)
    c.line("M64 96 L64 123", width=0.7 * c.outline)
    c.solid(poly(42, 82, 64, 92, 50, 104, 36, 92, r=3).paired(), who.coat, depth=3)
    for y in (107, 116):
        c.dot(70, y, 2.2, BARK.shadow)


def lab_coat(c, who):
    c.solid(TORSO, SNOW, (poly(48, 80, 80, 80, 64, 126), who.coat))
    c.inlay(poly(45, 87, 51, 86, 64, 122, 44, 103, 48, 99, 42, 96).paired(), WHITE)
    c.inlay(poly(54, 89, 74, 99, 74, 89, 54, 99), who.accent.base)


def parka(c, who):
    c.solid(TORSO, who.coat)
    c.line("M64 100 L64 123", width=0.7 * c.outline)
    c.solid(cloud(*((64 + dx, 94 - dx * dx / 90, 9) for dx in range(-30, 31, 12))), SNOW, depth=4)


def pea_coat(c, who):
    c.solid(TORSO, who.coat, (poly(50, 80, 78, 80, 64, 108), SNOW))
    c.inlay(poly(44, 86, 52, 86, 64, 106, 42, 98).paired(), who.coat.light)
    for x in (54, 74):
        for y in (110, 118):
            c.dot(x, y, 2.5, AMBER.base)


def uniform(c, who):
    c.solid(TORSO, who.coat, (bar(36, 88, 86, 128, 11), who.accent))
    c.solid(box(48, 80, 32, 14, 4), AMBER)
    c.solid(union(bar(23, 99, 39, 92, 9), *(bar(x, 100 - i * 2, x, 107 - i * 2, 4.5)
                                            for i, x in enumerate((21, 26, 31)))).paired(), AMBER, depth=3)
    c.inlay(star(85, 108, 7, 3.6), GLOW.base)


def robe(c, who):
    c.solid(TORSO, who.coat, (box(55, 80, 18, 50), who.accent))
    c.solid(path("M28 98 Q36 82 64 84 Q92 82 100 98 Q80 108 64 96 Q48 108 28 98"), SNOW, depth=4)
    c.solid(ring(64, 107, 8, 3), AMBER)
