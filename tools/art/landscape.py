"""Scenery: skies, mountains, water and houses. It has no outlines, so that icons and text stand out on it."""

import math
import random
from typing import NamedTuple

from palette import AMBER, GLOW, NIGHT, TEAL, VIOLET, WHITE, mix
from shapes import Shape, box, circle, oval, poly


class Weather(NamedTuple):
    zenith: str
    horizon: str
    rock: str
    snow: str
    sea: str
    lights: tuple


TOWN_NIGHT = Weather("#0C1830", "#2C5A80", "#2B4772", "#A9C4E4", "#16345A", (TEAL.base, VIOLET.base))


def sky(c, weather, horizon, stars=90):
    c.flat(box(0, 0, c.width, c.height), c.gradient(0, 0, 0, horizon, (0, weather.zenith), (1, weather.horizon)))
    dice = random.Random(1)
    for i in range(stars):
        x, y = dice.uniform(0, c.width), horizon * 0.8 * dice.random() ** 1.4
        if i % 11:
            c.dot(x, y, dice.uniform(0.8, 2), WHITE, dice.uniform(0.3, 0.85))
        else:
            c.sparkle(x, y, dice.uniform(4, 7), GLOW.light)


def aurora(c, weather, base, height):
    """Two curtains of light, made of upright rays that fade towards the top."""
    for colour, lift, phase, strength in ((weather.lights[1], 0.4, 2.4, 0.5), (weather.lights[0], 0, 0.3, 0.72)):
        def hem(x):
            return base - height * (lift + 0.26 * math.sin(x / 170 + phase) + 0.1 * math.sin(x / 71 + 2 * phase))

        for x in range(0, c.width, 12):
            reach = height * (0.8 + 0.16 * math.sin(x / 47 + phase) + 0.08 * math.sin(x / 13))
            opacity = strength * (0.66 + 0.34 * math.sin(x / 230 + 3 * phase))
            left, right = hem(x), hem(x + 12)
            slope = (right - left) / 12
            across = (reach + 10) / (1 + slope * slope)  # The fade runs square to the hem, which hides the joins.
            paint = c.gradient(x, left + 10, x + slope * across, left + 10 - across, (0, colour, 0),
                               (0.09, colour, opacity), (0.4, colour, 0.36 * opacity), (1, colour, 0))
            c.flat(poly(x, left + 10, x + 12, right + 10, x + 12, right - reach, x, left - reach), paint)


def moon(c, x, y, radius):
    c.glow(x, y, 4 * radius, GLOW.light, 0.3)
    c.dot(x, y, radius, "#FFF6DA")
    for dx, dy, size in ((0.3, 0.3, 0.24), (-0.35, -0.1, 0.16), (0.25, -0.45, 0.11)):
        c.dot(x + dx * radius, y + dy * radius, size * radius, "#E8DDBE")


def mountains(c, weather, foot, peaks, haze=0):
    """Each peak is (x, height). Haze blends a distant range into the horizon."""
    rock, snow = (mix(colour, weather.horizon, haze) for colour in (weather.rock, weather.snow))
    for x, height in peaks:
        def place(*points):
            return poly(*points).mapped(lambda u, v: (x + u * height, foot - height + v * height))

        body = place(-1.35, 1, -0.62, 0.42, -0.46, 0.4, -0.04, 0.01, 0.04, 0, 0.4, 0.3, 0.54, 0.34, 1.35, 1)
        cap = body & place(-1, -0.1, 1, -0.1, 0.6, 0.46, 0.36, 0.4, 0.26, 0.52, 0.08, 0.38, -0.1, 0.54, -0.22, 0.4,
                           -0.44, 0.52, -0.6, 0.44)
        lee = place(0.02, -0.1, -0.06, 0.22, 0.1, 0.4, 0, 0.64, 0.26, 1.1, 2, 1.1, 2, -0.1)
        c.flat(body, rock)
        c.flat(cap, snow)
        c.flat(body & lee, mix(rock, weather.zenith, 0.3))
        c.flat(cap & lee, mix(snow, rock, 0.5))


def hill(c, top, swell, phase, light, dark):
    crest = [(x, top + swell * math.sin(x / 150 + phase)) for x in range(-10, c.width + 20, 10)]
    c.flat(Shape(crest + [(c.width + 10, c.height), (-10, c.height)]),
           c.gradient(0, top - swell, 0, min(c.height, top + 160), (0, light), (1, dark)))


def spruce(c, x, foot, height, colour="#17394C", snow="#8FB0D2"):
    for apex, base, half in ((0.6, 0, 0.3), (0.82, 0.3, 0.23), (1, 0.58, 0.15)):
        y, w, top = foot - base * height, half * height, foot - apex * height
        c.flat(poly(x, top, x + w, y, x - w, y), colour)
        c.flat(poly(x, top, x - 0.1 * w, y - 0.16 * height, x - 0.85 * w, y - 0.05 * height), snow)


def sea(c, weather, level):
    c.water = weather.sea
    c.flat(box(0, level, c.width, c.height - level),
           c.gradient(0, level, 0, c.height, (0, mix(weather.sea, weather.horizon, 0.6)), (0.4, weather.sea),
                      (1, mix(weather.sea, weather.zenith, 0.85))))
    dice = random.Random(2)
    for _ in range((c.height - level) // 3):
        x, y = dice.uniform(0, c.width), dice.uniform(level + 8, c.height)
        c.line(f"M{x:.0f} {y:.0f} h{dice.randint(16, 70)}", weather.lights[0], 2.5, dice.uniform(0.06, 0.22))


def reflection(c, x, level, width, colour=AMBER.base, rows=6):
    dice = random.Random(int(x))
    for row in range(rows):
        length = width * dice.uniform(0.5, 1) * (1 - 0.6 * row / rows)
        c.line(f"M{x - length / 2 + dice.uniform(-7, 7):.0f} {level + 11 * row} h{length:.0f}", colour, 4,
               0.6 * (1 - row / rows))


def snowfall(c, count):
    dice = random.Random(3)
    for _ in range(count):
        c.dot(dice.uniform(0, c.width), dice.uniform(0, c.height), dice.uniform(1.2, 3), WHITE, dice.uniform(0.3, 0.7))


def floe(c, x, y, width):
    c.flat(oval(x, y + 5, width / 2, width / 9), "#5F86B4")
    c.flat(oval(x, y, width / 2, width / 10), "#CFE0F2")


class House(NamedTuple):
    """A timber house seen from its gable end; (x, foot) is the middle of its sill."""

    x: float
    foot: float
    width: float
    height: float
    colour: str

    def draw(self, c, dusk):
        x, foot, half, eaves = self.x, self.foot, self.width / 2, self.foot - self.height
        ridge, wall, side = eaves - 0.95 * half, mix(self.colour, NIGHT, dusk), 0.5 * half
        snow = mix("#EEF4FB", "#5F86B4", dusk)
        c.flat(box(x + half - 1, eaves, side + 1, self.height), mix(wall, NIGHT, 0.42))
        c.flat(box(x + 0.6 * half, ridge - 6, 0.26 * half, half), mix("#8A5A55", NIGHT, dusk))
        c.flat(box(x + 0.54 * half, ridge - 10, 0.38 * half, 6, 3), snow)
        c.flat(poly(x - half, foot, x - half, eaves, x, ridge, x + half, eaves, x + half, foot), wall)
        for offset in (-0.66, -0.33, 0, 0.33, 0.66):
            c.line(f"M{x + offset * half:.0f} {foot - 1} V{ridge + abs(offset) * half + 4:.0f}", NIGHT, 1.2, 0.16)
        c.flat(poly(x, ridge - 3, x + side, ridge - 3, x + half + side + 5, eaves + 4, x + half, eaves + 4),
               mix(snow, "#5F86B4", 0.45))
        roof = f"M{x - half - 3} {eaves + 2} L{x} {ridge:.1f} L{x + half + 3} {eaves + 2}"
        with c.at(0, 4):
            c.line(roof, NIGHT, 7, 0.3)
        c.line(roof, snow, 0.17 * half + 2)
        for pane in self.windows():
            c.flat(box(*pane, 2), mix(wall, NIGHT, 0.72))

    def windows(self):
        size = 0.2 * self.width
        rows = max(1, int(self.height / (1.9 * size)))
        panes = [(self.x + offset * self.width - size / 2, self.foot - self.height + size * (0.5 + 1.75 * row), size,
                  1.15 * size) for row in range(rows) for offset in (-0.22, 0.22)]
        return panes + [(self.x - 0.35 * size, self.foot - self.height - 1.05 * size, 0.7 * size, 0.7 * size)]


def lit_window(c, x, y, width, height):
    c.glow(x + width / 2, y + height / 2, 2.1 * width, AMBER.base, 0.5)
    c.flat(box(x, y, width, height, 2), GLOW.base)
    if width > 10:
        c.line(f"M{x + width / 2:.1f} {y:.1f} v{height:.1f} M{x:.1f} {y + height / 2:.1f} h{width:.1f}",
               AMBER.shadow, 1.4)


def lamp_post(c, x, foot, height=46):
    c.line(f"M{x} {foot} v{-height}", NIGHT, 3.5)
    c.glow(x, foot - height, 0.9 * height, AMBER.base, 0.7)
    c.flat(circle(x, foot - height, 0.11 * height), GLOW.light)
