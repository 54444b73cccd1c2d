"""Flat shapes and their algebra.

SVG Tiny has no clip paths, so shadows, highlights and stripes are cut out here: `a & b`, `a | b` and `a - b`.
Angles are in degrees, clockwise, as in SVG.
"""

import math
import re
from collections import defaultdict


class Shape:
    """Closed rings of points, filled by the even-odd rule."""

    def __init__(self, *rings):
        self.rings = [list(ring) for ring in rings if len(ring) > 2]

    def mapped(self, move):
        return Shape(*([move(x, y) for x, y in ring] for ring in self.rings))

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def mirrored(self, axis=64):
        return self.mapped(lambda x, y: (2 * axis - x, y))

    def scaled(self, factor, cx=64, cy=64):
        return self.mapped(lambda x, y: (cx + (x - cx) * factor, cy + (y - cy) * factor))

    def turned(self, angle, cx=64, cy=64):
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        return self.mapped(lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))

    def paired(self, axis=64):
        """The shape together with its mirror image."""
        return self | self.mirrored(axis)

    def size(self):
        xs, ys = zip(*(point for ring in self.rings for point in ring))
        return max(xs) - min(xs), max(ys) - min(ys)

    def contains(self, point):
        x, y = point
        crossings = sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                        for ring in self.rings for (x1, y1), (x2, y2) in _edges(ring))
        return crossings % 2 == 1

    def __and__(self, other):
        return _combine(self, other, True, True)

    def __or__(self, other):
        return _combine(self, other, False, False)

    def __sub__(self, other):
        return _combine(self, other, False, True)


def _edges(ring):
    return zip(ring, ring[1:] + ring[:1])


def _combine(first, second, keep_first_inside, keep_second_inside):
    # An invisible nudge ensures that edges cross cleanly and never lie on one another.
    nudge = 1e-4 * (1 + sum(map(len, first.rings)) % 17)
    second = second.moved(nudge, nudge * 0.618).turned(nudge * 0.01)
    first_cuts, second_cuts = defaultdict(list), defaultdict(list)
    second_edges = [edge for ring in second.rings for edge in _edges(ring)]
    for ring in first.rings:
        for edge in _edges(ring):
            (ax, ay), (bx, by) = edge
            for other in second_edges:
                (cx, cy), (dx, dy) = other
                cross = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx)
                if cross and 0 <= (t := ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / cross) < 1:
                    if 0 <= (u := ((cx - ax) * (by - ay) - (cy - ay) * (bx - ax)) / cross) < 1:
                        point = (ax + t * (bx - ax), ay + t * (by - ay))
                        first_cuts[edge].append((t, point))
                        second_cuts[other].append((u, point))
    return Shape(*_join([*_runs(first, first_cuts, second, keep_first_inside),
                         *_runs(second, second_cuts, first, keep_second_inside)]))


def _runs(shape, cuts, other, keep_inside):
    """The stretches of the shape's border that lie inside (or outside) the other shape."""
    for ring in shape.rings:
        inside, run = other.contains(ring[0]), [ring[0]]
        for edge in _edges(ring):
            for _, point in sorted(cuts.get(edge, ())):
                if inside == keep_inside:
                    yield run + [point]
                inside, run = not inside, [point]
            run.append(edge[1])
        if inside == keep_inside:
            yield run


def _join(runs):
    while runs:
        ring = runs.pop()
        while ring[0] != ring[-1]:
            run = next(run for run in runs if ring[-1] in (run[0], run[-1]))
            runs.remove(run)
            ring += run[1:] if run[0] == ring[-1] else run[-2::-1]
        yield ring[:-1]


def _curve(*controls):
    """Points along a Bezier curve, without its start."""
    length = sum(math.dist(a, b) for a, b in zip(controls, controls[1:]))
    steps = max(3, round(1.9 * math.sqrt(length)))
    for step in range(1, steps + 1):
        t, points = step / steps, controls
        while len(points) > 1:
            points = [_between(a, b, t) for a, b in zip(points, points[1:])]
        yield points[0] if step < steps else controls[-1]


def _between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _pairs(numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def polar(cx, cy, radius, angle):
    """The point at a distance from a centre; angle 0 is straight up."""
    return cx + radius * math.sin(math.radians(angle)), cy - radius * math.cos(math.radians(angle))


def path(data):
    """One closed ring from SVG path data, with the absolute commands M, L, Q and C."""
    ring = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]*)", data):
        points = _pairs([float(number) for number in numbers.split()])
        ring += points if command in "ML" else _curve(ring[-1], *points)
    return Shape(ring[:-1] if ring[0] == ring[-1] else ring)


def poly(*coordinates, r=0):
    """A polygon from x, y, x, y..., its corners rounded over the distance r."""
    corners = _pairs(coordinates)
    if not r:
        return Shape(corners)
    ring = []
    for before, corner, after in zip(corners[-1:] + corners, corners, corners[1:] + corners[:1]):
        start, end = (_between(corner, to, min(0.499, r / math.dist(corner, to))) for to in (before, after))
        ring += [start, *_curve(start, _between(start, corner, 0.58), _between(end, corner, 0.58), end)]
    return Shape(ring)


def box(x, y, width, height, r=0):
    return poly(x, y, x + width, y, x + width, y + height, x, y + height, r=min(r, width / 2, height / 2))


def oval(cx, cy, rx, ry):
    steps = max(12, round(9 * math.sqrt(max(rx, ry))))
    return Shape([(cx + rx * math.cos(math.tau * i / steps), cy + ry * math.sin(math.tau * i / steps))
                  for i in range(steps)])


def circle(cx, cy, radius):
    return oval(cx, cy, radius, radius)


def ring(cx, cy, outer, inner):
    return Shape(*circle(cx, cy, outer).rings, *circle(cx, cy, inner).rings)


def arch(x, y, width, height):
    """A doorway: round at the top, square at the bottom."""
    return box(x, y, width, height + width, width / 2) & box(x - 1, y - 1, width + 2, height + 1)


def bar(x1, y1, x2, y2, width):
    """A stick with round ends."""
    length, angle = math.hypot(x2 - x1, y2 - y1), math.degrees(math.atan2(y2 - y1, x2 - x1))
    return box(x1 - width / 2, y1 - width / 2, length + width, width, width / 2).turned(angle, x1, y1)


def star(cx, cy, outer, inner, points=5, r=0):
    corners = (polar(cx, cy, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
    return poly(*(value for corner in corners for value in corner), r=r)


def cog(cx, cy, outer, inner, teeth=8):
    tooth = ((inner, -0.3), (outer, -0.19), (outer, 0.19), (inner, 0.3))
    corners = (polar(cx, cy, radius, 360 * (i + part) / teeth) for i in range(teeth) for radius, part in tooth)
    return poly(*(value for corner in corners for value in corner), r=outer / 16)


def leaf(x1, y1, x2, y2, width):
    """A pointed oval from one tip to the other."""
    length, angle = math.hypot(x2 - x1, y2 - y1), math.degrees(math.atan2(y2 - y1, x2 - x1))
    a, b, w = length * 0.15, length * 0.7, width * 0.66
    return path(f"M0 0 C{a} {-w} {b} {-w} {length} 0 C{b} {w} {a} {w} 0 0").turned(angle, 0, 0).moved(x1, y1)


def union(*shapes):
    result = shapes[0]
    for shape in shapes[1:]:
        result |= shape
    return result


def cloud(*circles):
    """Overlapping circles, each given as (x, y, radius)."""
    return union(*(circle(*each) for each in circles))
