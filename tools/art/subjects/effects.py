"""The air-drop plane, and the white shapes that effects tint and scatter."""

from canvas import pictures, register
from palette import AMBER, BARK, ICE, IRON, RED, SNOW, STRAW, VIOLET, WHITE, WOOD
from props import spokes
from shapes import bar, box, cloud, oval, path, poly, ring, star

effect = pictures("effects/fx-")


def plane(c, body=RED, trim=SNOW):
    """Flies to the right; the crate hangs from (128, 112)."""
    c.rod("M124 88 L118 112 M168 88 L172 112", IRON, 4)
    c.solid(path("M96 108 L200 106 Q198 122 180 122 L116 122 Q100 120 96 108"), trim)
    c.solid(poly(14, 12, 38, 12, 66, 56, 22, 62, r=8), body, (box(0, 22, 90, 9), trim))
    c.solid(path("M20 52 L112 44 L124 30 L170 30 L186 48 L218 52 Q234 68 218 88 L130 94 Q60 82 20 64"), body,
            (poly(0, 58, 256, 68, 256, 77, 0, 63), trim))
    c.inlay(poly(148, 38, 166, 38, 177, 54, 148, 54, r=3), ICE.base)
    c.inlay(box(122, 40, 19, 14, 3), ICE.base)
    c.solid(path("M92 26 Q150 10 178 22 Q184 32 170 32 L96 32"), trim)
    c.solid(bar(12, 60, 50, 60, 9), trim)
    c.flat(oval(234, 69, 8, 44), WHITE, 0.45)
    c.solid(path("M224 58 Q254 69 224 80"), AMBER)


def _crate(c, material, mark):
    """Hangs from the middle of its top edge."""
    c.rod("M64 5 L28 48 M64 5 L100 48", STRAW, 3)
    c.solid(box(22, 44, 84, 78, 6), material)
    c.solid(box(18, 42, 92, 14, 4) | box(18, 110, 92, 14, 4), BARK, depth=4)
    c.inlay(mark, SNOW.base)


register("effects/airdrop-plane", plane, width=256, zoom=2)
register("effects/airdrop-crate", _crate, WOOD, star(64, 85, 21, 10, r=2))
register("effects/airdrop-crate-ad", _crate, VIOLET, poly(50, 64, 86, 83, 50, 102, r=5))


@effect
def glow(c):
    c.glow(64, 64, 64, WHITE, 1)


@effect
def sparkle(c):
    c.glow(64, 64, 40, WHITE, 0.6)
    c.flat(star(64, 64, 62, 13, 4), WHITE)


@effect
def smoke(c):
    c.solid(cloud((38, 74, 28), (58, 44, 30), (90, 58, 28), (78, 86, 28)), SNOW, outlined=False)


@effect
def snowflake(c):
    c.line(spokes(64, 64, 0, 54, 6), WHITE, 10)
    c.line(star(64, 64, 22, 38, 6), WHITE, 7)


@effect
def confetti(c):
    c.flat(path("M34 14 Q70 20 96 10 Q78 64 96 112 Q64 122 34 114 Q18 64 34 14"), WHITE)


@effect
def shockwave(c):
    c.flat(ring(64, 64, 62, 54), WHITE)
    c.flat(ring(64, 64, 54, 44), WHITE, 0.3)


def _rays(c):
    fade = c.gradient(0, 64, 0, 0, (0, WHITE, 0.9), (0.5, WHITE, 0.4), (1, WHITE, 0))
    for i in range(14):
        with c.at(turn=round(360 * i / 14, 1)):
            c.flat(poly(64, 64, 56 + 3 * (i % 2), 0, 72 - 3 * (i % 2), 0), fade)


register("effects/fx-rays", _rays, zoom=4)
