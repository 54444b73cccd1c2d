"""Rank badges. Every ten ranks bring a grander plate, every rank within the ten its own device."""

from canvas import register
from palette import AMBER, BLUE, GLOW, NIGHT, ORANGE, PINE, RED, SLATE, SNOW, STEEL, TEAL, VIOLET, WOOD, mix
from shapes import circle, cog, leaf, path, poly, star
from subjects import currencies, glyphs

SHIELD = path("M64 12 Q84 22 106 20 C110 74 96 104 64 118 C32 104 18 74 22 20 Q44 22 64 12")
PLATES = ((circle(64, 62, 48), WOOD, PINE), (star(64, 62, 54, 47, 3, r=8), ORANGE, SLATE), (SHIELD, STEEL, BLUE),
          (cog(64, 62, 53, 46, 14), AMBER, RED), (SHIELD, TEAL, SLATE), (star(64, 62, 56, 44, 8, r=3), AMBER, VIOLET))


def _chevrons(count):
    def draw(c):
        for i in range(count):
            y = 40 + 16 * (count - 1) - 32 * i
            c.solid(poly(64, y - 4, 112, y + 24, 112, y + 48, 64, y + 20, 16, y + 48, 16, y + 24, r=3), GLOW, depth=5)

    return draw


def _star(c):
    c.solid(star(64, 68, 64, 32, r=6), AMBER)


DEVICES = (_chevrons(1), _chevrons(2), _chevrons(3), glyphs.lantern, glyphs.anchor, glyphs.bell, glyphs.support,
           glyphs.event, currencies.compass_rose, _star)


def badge(c, rank, plates):
    tier, step = divmod(rank - 1, len(DEVICES))
    plate, metal, field = plates[tier]
    c.solid(poly(36, 84, 60, 96, 46, 124, 38, 112, 22, 114, r=2).paired(), field, depth=4)
    if tier >= 4:
        for x, y in ((3, 74), (1, 46), (6, 16)):
            c.solid(leaf(40, 76, x, y, 19).paired(), SNOW if tier == 4 else GLOW, depth=3)
    c.solid(plate, metal, depth=5)
    c.inlay(plate.scaled(0.79, 64, 62), mix(field.shadow, NIGHT, 0.25))
    c.place(DEVICES[step], 64, 61, 0.48)


for _rank in range(1, 61):
    register(f"Sprites/Rank Icons/icon-rank-{_rank}", badge, _rank, PLATES, zoom=2)
