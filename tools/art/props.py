"""Small things that recur in many icons."""

from palette import BARK, BLUE, GLOW, INK, PINE, SNOW, WHITE, WOOD
from shapes import bar, box, circle, cloud, path, polar, poly, union


def waves(c, y=108, material=BLUE):
    """The strip of sea that a boat sits in."""
    crests = " ".join(f"Q{x + 14} {y + 7} {x + 28} {y - 3}" for x in range(8, 120, 28))
    strip = path(f"M8 {y - 3} {crests} Q122 122 108 122 L20 122 Q6 122 8 {y - 3}")
    if c.water:
        c.flat(strip, c.gradient(0, 117, 0, 122, (0, c.water), (1, c.water, 0)))
        c.line(f"M8 {y - 3} {crests}", material.light, 2.5, 0.8)
    else:
        c.solid(strip, material, depth=4)


def drift(c, material=SNOW):
    """The bank of snow that a building stands in."""
    c.solid(path("M6 121 Q4 106 22 108 Q34 110 44 113 Q70 116 88 111 Q124 100 122 121"), material, depth=4)


def smoke(c, x, y, material=SNOW):
    c.solid(cloud((x, y, 7), (x + 10, y - 5, 9), (x + 21, y - 3, 7)), material, depth=4)


def window(c, x, y, width=18, height=18):
    c.inlay(box(x, y, width, height, 3), GLOW.base)
    c.line(f"M{x + width / 2} {y} L{x + width / 2} {y + height} M{x} {y + height / 2} L{x + width} {y + height / 2}",
           width=2)


def gable(c, left, right, eaves, ridge, material=SNOW, thickness=13):
    middle = (left + right) / 2
    c.solid(bar(left, eaves, middle, ridge, thickness) | bar(middle, ridge, right, eaves, thickness), material, depth=4)


def wheel(c, x, y, radius, material):
    c.solid(circle(x, y, radius), material)
    c.inlay(circle(x, y, 0.3 * radius), GLOW.base)


def eye(c, x, y, radius=3.5):
    c.dot(x, y, radius, INK)
    c.dot(x - 0.3 * radius, y - 0.35 * radius, 0.35 * radius, WHITE)


def spokes(x, y, inner, outer, count, start=0):
    """Path data for evenly spread rays."""
    angles = (start + 360 * i / count for i in range(count))
    return " ".join("M{:.1f} {:.1f} L{:.1f} {:.1f}".format(*polar(x, y, inner, a), *polar(x, y, outer, a))
                    for a in angles)


def fir(c, x, top, height):
    """A snowy fir, standing on top + height."""
    c.solid(box(x - 0.07 * height, top + 0.8 * height, 0.14 * height, 0.2 * height, 2), BARK)
    for apex, foot, half in ((0.36, 0.86, 0.46), (0.16, 0.62, 0.36), (0, 0.38, 0.25)):
        y, w = top + foot * height, half * height
        cap = union(*(circle(x + i * 0.12 * height, top + 0.1 * height, 0.1 * height) for i in (-1, 0, 1)))
        c.solid(poly(x, top + apex * height - 4, x + w, y, x - w, y, r=0.06 * height), PINE, (cap, SNOW))


def worker(c, person, tool):
    """A person at work: the bust stands to the left, and tool(c) is held on the right."""
    with c.at(-10, 7, 0.94):
        person(c)
    tool(c)
    c.solid(circle(101, 102, 9), person.skin)


def handle(c, top=30):
    """The shaft of a worker's tool."""
    c.rod(f"M100 118 L105 {top}", WOOD, 5)
