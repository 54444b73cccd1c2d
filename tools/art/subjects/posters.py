"""Pictures for offers and announcements, made of icons on a sunburst."""

from canvas import register
from palette import BLUE, GLOW, GREEN, NIGHT, ORANGE, PINE, PLUM, RED, SLATE, SNOW, TEAL, VIOLET, WOOD, mix
from shapes import box, cloud, oval, path, polar, poly
from subjects import capsules, currencies, glyphs, portraits
from subjects.harbour import stage, trio


def _poster(c, material, cast):
    c.flat(box(0, 0, c.width, c.height),
           c.gradient(0, 0, 0, c.height, (0, mix(material.shadow, NIGHT, 0.6)), (1, material.shadow)))
    for angle in range(0, 360, 24):
        c.flat(poly(375, 240, *polar(375, 240, 520, angle), *polar(375, 240, 520, angle + 12)), material.light, 0.1)
    c.glow(375, 240, 300, material.light, 0.6)
    for x, y, radius in ((90, 90, 16), (210, 150, 10), (560, 70, 13), (670, 150, 18), (290, 50, 8)):
        c.sparkle(x, y, radius, GLOW.light)
    stage(c, cast)


def _capsule(kind):
    return lambda c: capsules.closed(c, capsules.CAPSULES[kind])


POSTERS = {
    "starter": (TEAL, trio(currencies.gold_sack, _capsule("iron"), currencies.science_crate)),
    "rankup": (BLUE, trio(currencies.gold_pile, _capsule("rankup"), currencies.medals)),
    "gold": (ORANGE, trio(currencies.gold_sack, currencies.gold_chest, currencies.gold_pile)),
    "time": (VIOLET, trio(currencies.hourglass, currencies.alarm_clock, currencies.pocket_watch)),
    "pass": (PLUM, trio(_capsule("supreme"), glyphs.season_pass, _capsule("diamond"))),
    "gifts": (PINE, trio(glyphs.calendar, glyphs.gift, _capsule("present"))),
    "radio": (SLATE, ((portraits.ODA, 270, 430, 2.9), (glyphs.radio, 540, 400, 1.8))),
}
for _name, _poster_parts in POSTERS.items():
    register(f"scenes/poster-{_name}", _poster, *_poster_parts, width=750, height=420, outline=0)


def _pelmora(c):
    """The icon of our sibling game: a balloon over green hills."""
    tile = box(4, 4, 120, 120, 28)
    c.flat(tile, c.gradient(0, 0, 0, 128, (0, BLUE.base), (1, GLOW.base)))
    c.flat(tile & cloud((28, 160, 66), (100, 166, 66)), GREEN.base)
    c.line("M54 80 L57 96 M74 80 L71 96", width=2.5)
    c.solid(path("M52 82 C8 46 36 14 64 14 C92 14 120 46 76 82"), RED, (oval(64, 46, 14, 44), SNOW))
    c.solid(box(53, 94, 22, 16, 4), WOOD)


register("icons/pelmora", _pelmora, zoom=2)
