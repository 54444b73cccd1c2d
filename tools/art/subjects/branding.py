"""The wordmark and the application icon."""

from canvas import register
from palette import AMBER, BLUE, GLOW, INK, RED, SLATE, SNOW, TEAL, VIOLET
from shapes import bar, box, circle, path, poly, ring, union
from subjects import fishery

STROKE = 38


def _letter(*strokes):
    return union(*(bar(*stroke, STROKE) for stroke in strokes))


def _snow_cap(left, right, y):
    lumps = range(left + 12, right - 6, 21)
    return union(box(left, y - 12, right - left, 22, 11),
                 *(circle(x, y + 6 + 3 * (i % 2), 10) for i, x in enumerate(lumps)))


def _logo(c):
    """T, V, R and K in amber; the O is a life ring and the I a lighthouse."""
    bowl = box(428, 81, 108, 100, 48) - box(466, 115, 34, 32, 15)
    letters = (_letter((40, 100, 124, 100), (82, 100, 82, 220)), _letter((302, 100, 344, 220), (344, 220, 386, 100)),
               _letter((447, 100, 447, 220), (486, 172, 518, 220)) | bowl,
               _letter((660, 100, 660, 220), (664, 170, 730, 100), (690, 152, 736, 220)))
    buoy, tower = ring(208, 166, 74, 31), poly(574, 104, 608, 104, 618, 239, 564, 239, r=5)
    c.glow(591, 70, 68, GLOW.base, 0.8)
    for shape in (*letters, buoy, tower):
        c.line(shape.moved(0, 9), INK, 22)
        c.line(shape, INK, 22)
    for shape in letters:
        c.solid(shape, AMBER, depth=12)
    c.solid(buoy, SNOW, *((box(188, 60, 40, 212).turned(angle, 208, 166), RED) for angle in (45, -45)), depth=12)
    c.solid(tower, SNOW, (box(550, 130, 90, 28), RED), (box(550, 186, 90, 28), RED), depth=13)
    c.solid(box(574, 60, 34, 38), GLOW)
    c.solid(poly(591, 26, 620, 62, 562, 62, r=5), RED)
    c.solid(box(562, 94, 58, 14, 6), SLATE)
    for left, right in ((19, 145), (281, 324), (365, 408), (426, 516), (639, 682), (709, 752)):
        c.solid(_snow_cap(left, right, 86), SNOW, depth=7)


def _app_icon(c):
    tile = box(4, 4, 120, 120, 28)
    c.flat(tile, c.gradient(0, 0, 0, 128, (0, "#14264A"), (1, "#2C6A92")))
    ribbon = path("M0 70 C30 30 80 90 128 30 L128 0 L0 0")
    c.flat(tile & ribbon, c.gradient(0, 66, 0, 8, (0, TEAL.base, 0.9), (1, VIOLET.base, 0.1)))
    c.flat(tile & poly(0, 100, 22, 76, 50, 104, 100, 72, 128, 98, 128, 128, 0, 128), "#A9C4E4")
    c.flat(tile & box(0, 102, 128, 30), BLUE.shadow)
    c.glow(64, 36, 32, GLOW.base, 0.9)
    c.place(fishery.lighthouse, 64, 64, 0.9, outline=3)


register("scenes/logo", _logo, width=776, height=270, outline=6)
register("icons/app_icon", _app_icon, zoom=4)
