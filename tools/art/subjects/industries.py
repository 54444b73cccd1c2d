"""The emblems of the industries: each resource on a sign of its own shape."""

from canvas import register
from palette import BLUE, GREEN, NIGHT, ORANGE, VIOLET, WOOD, mix
from shapes import circle, cog, path, poly, star
from subjects.aurora import glimmer
from subjects.fishery import herring
from subjects.foundry import ingot
from subjects.greenhouses import turnip
from subjects.timber import log

SIGNS = {
    "house": poly(64, 2, 120, 40, 120, 122, 8, 122, 8, 40, r=12), "buoy": circle(64, 64, 59),
    "shield": path("M10 10 L118 10 L118 64 Q116 106 64 124 Q12 106 10 64"), "cog": cog(64, 64, 61, 52, 10),
    "star": star(64, 64, 64, 52, 8, r=6),
}


def emblem(c, sign, rim, subject):
    c.solid(SIGNS[sign], rim, depth=5)
    c.flat(SIGNS[sign].scaled(0.82), mix(rim.shadow, NIGHT, 0.55))
    c.place(subject, 64, 64, 0.72)


def _all_industries(c):
    for subject, x, y in ((log, 64, 38), (turnip, 36, 84), (herring, 90, 90)):
        c.place(subject, x, y, 0.58)


for _id, _parts in {"greenhouses": ("house", GREEN, turnip), "fishery": ("buoy", BLUE, herring),
                    "timber": ("shield", WOOD, log), "foundry": ("cog", ORANGE, ingot),
                    "aurora": ("star", VIOLET, glimmer)}.items():
    register(f"icons/{_id}", emblem, *_parts)
register("icons/multi-industry", _all_industries)
