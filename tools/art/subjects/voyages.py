"""What every voyage needs beside its cast: emblems, scenery, posters and rank badges."""

from typing import Callable, NamedTuple

import landscape as land
from canvas import register
from landscape import Weather
from palette import BLUE, CORAL, GLOW, GREEN, ICE, NIGHT, ORANGE, PINK, PLUM, SLATE, SNOW, STEEL, TEAL, WHITE, YELLOW
from shapes import box, circle, leaf, polar, star
from subjects import effects, harbour, long_ice, ranks, warm_current
from subjects.industries import emblem

RANKS = 20

ICE_DAWN = Weather("#10285A", "#7FB6DC", "#5E93C8", "#EAF6FF", "#1E4F86", (ICE.base, TEAL.base))
SUNSET = Weather("#35194F", "#FF9A6B", "#6A2F6E", "#8A3F78", "#1F6F80", (GLOW.base, PINK.base))


def _ice_shelf(c, horizon):
    land.sky(c, ICE_DAWN, horizon, stars=60)
    land.aurora(c, ICE_DAWN, 0.45 * horizon, 0.32 * horizon)
    peaks = [(x, 100 + 37 * (i * 2 % 3)) for i, x in enumerate(range(60, c.width + 100, 210))]
    land.mountains(c, ICE_DAWN, horizon + 10, [(x + 110, 0.8 * height) for x, height in peaks], haze=0.55)
    land.mountains(c, ICE_DAWN, horizon + 10, peaks[::2], haze=0.1)
    land.hill(c, horizon - 6, 8, 0, "#E4F2FC", "#8DB9E0")
    land.hill(c, horizon + 70, 12, 2, "#CFE6F8", "#6A9BCE")
    land.snowfall(c, 80)


def _palm(c, x, foot, height, lean):
    top_x, top_y = x + lean * height, foot - height
    c.line(f"M{x} {foot} Q{x} {foot - 0.6 * height:.0f} {top_x:.0f} {top_y}", "#4A2450", height / 14)
    for angle in (-125, -85, -40, 10, 55, 95, 130):
        c.flat(leaf(top_x, top_y, *polar(top_x, top_y, 0.46 * height, angle), height / 8), "#25505A")


def _lagoon(c, horizon):
    land.sky(c, SUNSET, horizon - 40, stars=24)
    middle = c.width / 2
    c.glow(middle + 130, horizon - 70, 230, GLOW.base, 0.7)
    c.dot(middle + 130, horizon - 70, 62, GLOW.base)
    for i, x in enumerate(range(30, c.width, 240)):
        y = horizon - 150 - 46 * (i * 2 % 3)
        c.flat(box(x, y, 150, 18, 9) | box(x + 40, y - 13, 70, 20, 10), PINK.light, 0.35)
    land.mountains(c, SUNSET, horizon - 40, ((middle - 250, 120), (middle - 120, 70), (middle + 400, 100)), haze=0.25)
    land.sea(c, SUNSET._replace(horizon=TEAL.base), horizon - 42)
    land.reflection(c, middle + 130, horizon - 34, 150, GLOW.base, 5)
    land.hill(c, horizon + 14, 9, 0, SNOW.base, SNOW.base)
    land.hill(c, horizon + 20, 10, 0.2, "#F6CF94", "#C9805F")
    for dx, height, lean in ((-520, 170, 0.2), (-350, 220, 0.25), (345, 200, -0.22), (500, 160, -0.1)):
        _palm(c, middle + dx, horizon + 50, height, lean)


class Voyage(NamedTuple):
    scenery: Callable
    mascot: Callable
    cast: tuple
    industries: dict
    plates: tuple
    plane: tuple


VOYAGES = {
    "polar": Voyage(
        scenery=_ice_shelf, mascot=long_ice.husky, plane=(ORANGE, ICE),
        cast=(long_ice.tent, long_ice.mammoth, long_ice.igloo, long_ice.cocoa),
        industries={"basecamp": ("house", ORANGE, long_ice.cocoa), "dig": ("shield", STEEL, long_ice.fossil),
                    "icetrade": ("star", BLUE, long_ice.icecube)},
        plates=((star(64, 62, 54, 47, 3, r=8), ICE, BLUE), (star(64, 62, 57, 44, 6, r=3), SNOW, ORANGE))),
    "tropic": Voyage(
        scenery=_lagoon, mascot=warm_current.parrot, plane=(TEAL, YELLOW),
        cast=(warm_current.lemontree, warm_current.bazaar, warm_current.turtle, warm_current.lemon,
              warm_current.seashell),
        industries={"grove": ("house", GREEN, warm_current.lemon), "reef": ("buoy", TEAL, warm_current.pearl),
                    "tearun": ("shield", CORAL, warm_current.tea)},
        plates=((circle(64, 62, 48), CORAL, TEAL), (star(64, 62, 56, 45, 12, r=3), YELLOW, PLUM))),
}


def _poster(c, voyage, horizon, scale):
    voyage.scenery(c, horizon)
    cast = [(draw, c.width / 2 + (x - 375) * scale, horizon + (foot - 300) * scale, size * scale)
            for draw, x, foot, size in harbour.trio(*voyage.cast)]
    harbour.stage(c, cast)


def _splash(c, voyage):
    """The poster, tall, above dark water that text can be read on."""
    _poster(c, voyage, 560, 0.72)
    for top, phase, tone in ((672, 1, WHITE), (679, 1.1, BLUE.shadow), (716, 3, SLATE.shadow)):
        land.hill(c, top, 12, phase, tone, NIGHT)


for _theme, _voyage in VOYAGES.items():
    _folder = f"voyages/{_theme}"
    for _id, _parts in _voyage.industries.items():
        register(f"{_folder}/icons/{_id}", emblem, *_parts)
    register(f"{_folder}/scenes/harbour", _poster, _voyage, 370, 0.8, width=1200, height=480, outline=0)
    register(f"{_folder}/scenes/backdrop", _voyage.scenery, 900, width=1920, height=1080, outline=0)
    register(f"{_folder}/scenes/airdrop-plane", effects.plane, *_voyage.plane, width=256, zoom=2)
    for _name in ("scenes/industry-unlock-scene", f"history/{_theme}image"):
        register(f"{_folder}/{_name}", _poster, _voyage, 300, 1, width=750, height=420, outline=0)
    register(f"{_folder}/history/{_theme}splash", _splash, _voyage, width=600, height=1050, zoom=2, outline=0)
    register(f"{_folder}/history/{_theme}icon", _voyage.mascot)
    for _rank in range(1, RANKS + 1):
        register(f"{_folder}/history/{_theme}rank{_rank}", ranks.badge, _rank, _voyage.plates, zoom=2)
