"""The harbour of the main screen and the loading screen, and the scenes shown before an industry opens."""

import random

import landscape as land
from canvas import pictures, register
from landscape import TOWN_NIGHT, House
from palette import AMBER, BARK, BLUE, GLOW, GREEN, NIGHT, ORANGE, RED, SNOW, TEAL, VIOLET, mix, shaded
from shapes import arch, box, cloud, oval, path, poly
from subjects import aurora, currencies, fishery, foundry, greenhouses, timber

WIDTH, HEIGHT, WATER = 1200, 480, 384
LIGHT_STEPS = 6

scene = pictures("scenes/", width=WIDTH, height=HEIGHT, outline=0)

PAINTS = ("#D8503F", "#E9A93E", "#3F9C9A", "#E7DFCF", "#C8473F", "#4C86C4", "#DD7B45")


def _street(foot, places):
    return [House(x, foot + dy, width, height, PAINTS[(i + foot) % len(PAINTS)])
            for i, (x, dy, width, height) in enumerate(places)]


UPPER_STREET = _street(314, ((96, 6, 40, 30), (214, 2, 44, 34), (330, -8, 42, 36), (408, -14, 46, 34),
                             (560, -16, 44, 38), (640, -8, 42, 32), (716, 4, 40, 30)))
WATERFRONT = _street(368, ((44, 0, 62, 50), (146, 0, 58, 64), (262, 0, 66, 54), (352, 0, 60, 76), (440, 0, 72, 58),
                           (534, 0, 60, 72), (622, 0, 68, 56), (708, 0, 54, 44)))
TOWN_HALL = House(486, 304, 42, 70, "#D8503F")


def _quay(c):
    c.flat(box(-10, 368, 800, 12), "#3A2F3F")
    for x in range(12, 790, 32):
        c.flat(box(x, 372, 7, 24, 2), "#2A2436")
    c.flat(box(-10, 363, 804, 8, 4), "#D5E3F3")
    for x in (104, 214, 400, 584, 770):
        land.lamp_post(c, x, 365, 36)


def _lighthouse(c):
    beam = c.gradient(890, 0, 480, 0, (0, GLOW.base, 0.55), (1, GLOW.base, 0))
    c.flat(poly(890, 214, 480, 120, 480, 236), beam)
    c.flat(poly(890, 214, 1130, 176, 1130, 250), c.gradient(890, 0, 1130, 0, (0, GLOW.base, 0.45), (1, GLOW.base, 0)))
    c.solid(poly(874, 232, 906, 232, 918, 362, 862, 362), SNOW, (box(840, 256, 99, 24), RED),
            (box(840, 306, 99, 24), RED), depth=13)
    c.flat(arch(882, 338, 15, 24), BARK.shadow)
    c.glow(890, 214, 70, GLOW.base, 0.85)
    c.flat(box(878, 202, 24, 26), GLOW.light)
    c.solid(poly(890, 180, 910, 204, 870, 204, r=3), RED)
    c.flat(box(867, 226, 46, 8, 3), NIGHT)
    c.solid(poly(812, 396, 836, 362, 880, 352, 940, 358, 984, 396, r=8), shaded("#34486B"),
            (cloud((846, 354, 16), (874, 352, 18), (906, 350, 18), (936, 354, 16)), shaded("#C4D7EE")), depth=9)
    land.reflection(c, 890, 406, 70, GLOW.base)


@scene
def harbour_sky(c):
    land.sky(c, TOWN_NIGHT, 340)
    land.moon(c, 300, 78, 24)


@scene
def harbour_aurora(c):
    land.aurora(c, TOWN_NIGHT, 180, 130)


def _shore(c):
    land.mountains(c, TOWN_NIGHT, WATER, ((330, 210), (790, 170), (1010, 130), (1190, 180)), haze=0.55)
    land.mountains(c, TOWN_NIGHT, WATER, ((90, 230), (610, 226)), haze=0.1)
    c.flat(path("M0 306 Q180 316 300 296 Q480 268 640 296 Q770 318 812 386 L0 386"),
           c.gradient(0, 280, 0, 380, (0, "#9DB9DB"), (1, "#4F739F")))
    for x, foot, height in ((20, 318, 58), (52, 316, 42), (160, 314, 50), (272, 308, 54), (294, 304, 38),
                            (376, 292, 40), (530, 288, 44), (612, 296, 40), (690, 312, 48), (764, 350, 54),
                            (786, 368, 40)):
        land.spruce(c, x, foot, height)
    for house in (TOWN_HALL, *UPPER_STREET):
        house.draw(c, 0.42)
    for house in WATERFRONT:
        house.draw(c, 0.2)


def _waterside(c):
    _quay(c)
    _lighthouse(c)
    for x, y, width in ((96, 462, 56), (200, 450, 34), (1060, 424, 80), (990, 456, 44), (580, 464, 40)):
        land.floe(c, x, y, width)
    c.place(fishery.trawler, 346, 392, 0.72, outline=2)
    c.place(currencies.ferry, 730, 404, 0.86, outline=2, flip=True)


@scene
def harbour_town(c):
    """Land and water under a clear sky, with every window dark."""
    _shore(c)
    land.sea(c, TOWN_NIGHT, WATER)
    _waterside(c)


def _lights(c, step):
    """One sixth of the town's windows. The steps add up, so the town brightens as the player rises."""
    panes = [pane for house in (TOWN_HALL, *UPPER_STREET, *WATERFRONT) for pane in house.windows()
             if house in WATERFRONT or not _hidden(pane)]
    random.Random(4).shuffle(panes)
    for pane in panes[step::LIGHT_STEPS]:
        land.lit_window(c, *pane)
    for house in WATERFRONT[step::LIGHT_STEPS]:
        if house.x not in (352, 708):  # Boats lie in front of these.
            land.reflection(c, house.x, 402, house.width)


def _hidden(pane):
    x, y, width, height = pane
    return any(abs(x + width / 2 - house.x - house.width / 8) < 0.7 * house.width
               and y + height > house.foot - house.height - house.width / 2 for house in WATERFRONT)


def _all_lights(c, steps=LIGHT_STEPS):
    for step in range(steps):
        _lights(c, step)


for _step in range(LIGHT_STEPS):
    register(f"scenes/harbour-lights-{_step + 1}", _all_lights, _step + 1, width=WIDTH, height=HEIGHT, outline=0)


@scene
def harbour(c):
    harbour_sky(c)
    harbour_aurora(c)
    harbour_town(c)
    _all_lights(c)
    land.snowfall(c, 70)


def _loading(c):
    land.sky(c, TOWN_NIGHT, 1150, stars=190)
    land.aurora(c, TOWN_NIGHT, 800, 300)
    land.moon(c, 730, 190, 40)
    land.sea(c, TOWN_NIGHT, 1200)
    with c.at(-220, 1200 - 1.15 * WATER, 1.15, outline=0):
        _shore(c)
        _waterside(c)
        _all_lights(c)
    land.snowfall(c, 170)


def _backdrop(c):
    land.sky(c, TOWN_NIGHT, 1100, stars=220)
    land.aurora(c, TOWN_NIGHT, 520, 300)
    land.mountains(c, TOWN_NIGHT, 1000, ((420, 300), (1000, 260), (1500, 330)), haze=0.6)
    land.mountains(c, TOWN_NIGHT, 1040, ((120, 380), (1800, 360)), haze=0.25)
    land.hill(c, 1000, 16, 0, "#4F739F", "#1C3556")
    for i, x in enumerate(range(20, c.width, 74)):
        land.spruce(c, x, 1040 + 17 * (i % 3), 80 + 23 * (i % 4), snow="#4F739F")


register("scenes/loading", _loading, width=1000, height=1750, outline=0)
register("scenes/backdrop", _backdrop, width=1920, height=1080, outline=0)


def stage(c, cast):
    """Stands icons on the ground of a scene. Each of the cast is (icon, x, foot, scale), back to front."""
    for draw, x, foot, scale in cast:
        c.flat(oval(x, foot - 3 * scale, 60 * scale, 9 * scale), NIGHT, 0.25)
        c.place(draw, x, foot - 58 * scale, scale, outline=4.2 / scale ** 0.75)


def _unlock_scene(c, light, afloat, cast):
    weather = TOWN_NIGHT._replace(horizon=mix(TOWN_NIGHT.horizon, light, 0.3), lights=(light, TEAL.base))
    land.sky(c, weather, 280, stars=50)
    land.aurora(c, weather, 150, 110)
    land.mountains(c, weather, 310, ((90, 170), (420, 130), (680, 190)), haze=0.35)
    if afloat:
        land.sea(c, weather, 296)
    else:
        land.hill(c, 300, 10, 1, "#B9CFE8", "#5F86B4")
        for x, height in ((24, 96), (66, 66), (250, 56), (520, 60), (690, 70), (730, 104)):
            land.spruce(c, x, 318, height)
    c.glow(375, 250, 280, light, 0.4)
    stage(c, cast)
    land.snowfall(c, 40)


def trio(left, middle, right, *trinkets):
    """The usual cast of a scene: a large icon between two smaller ones, and up to two small things in front."""
    front = ((draw, x, 404, 0.62) for draw, x in zip(trinkets, (258, 498)))
    return ((left, 140, 368, 1.3), (right, 614, 368, 1.3), (middle, 375, 372, 2.1), *front)


for _id, _scene in {
    "greenhouses": (GREEN.base, False,
        trio(greenhouses.commune, greenhouses.dome, greenhouses.freight, greenhouses.turnip, greenhouses.turnip)),
    "fishery": (BLUE.base, True,
        trio(fishery.rowboat, fishery.trawler, fishery.lighthouse, fishery.herring, fishery.herring)),
    "timber": (AMBER.base, False,
        trio(timber.elderpine, timber.cabin, timber.locomotive, timber.log, timber.log)),
    "foundry": (ORANGE.base, False,
        trio(foundry.crane, foundry.furnace, foundry.orecart, foundry.anvil, foundry.ingot)),
    "aurora": (VIOLET.base, False,
        trio(aurora.coil, aurora.observatory, aurora.coil, aurora.glimmer, aurora.glimmer)),
}.items():
    register(f"scenes/industry-unlock-scene-{_id}", _unlock_scene, *_scene, width=750, height=420, outline=0)
