"""The canvas that pictures are drawn on, and the catalogue that lists them."""

from contextlib import contextmanager

from palette import INK, WHITE
from shapes import Shape, star

GRID = 128
OUTLINE = 4

# Path below content/art, without extension -> function that returns the finished canvas.
CATALOGUE = {}


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _data(shape):
    if not isinstance(shape, Shape):
        return shape
    return "".join("M" + " ".join(f"{_number(x)} {_number(y)}" for x, y in ring) + "Z" for ring in shape.rings)


class Canvas:
    """Collects SVG Tiny elements, back to front. A `shape` is a Shape; flat fills and lines also take path data."""

    def __init__(self, width=GRID, height=GRID, zoom=1, outline=OUTLINE):
        self.width, self.height, self.zoom, self.outline = width, height, zoom, outline
        self.water = None  # The colour of the sea, once a scene has one.
        self._gradients, self._elements = [], []

    def flat(self, shape, paint, opacity=1):
        if data := _data(shape):
            fade = f' fill-opacity="{opacity:.2f}"' if opacity < 1 else ""
            self._elements.append(f'<path d="{data}" fill="{paint}"{fade}/>')

    def line(self, shape, colour=INK, width=None, opacity=1):
        fade = f' stroke-opacity="{opacity:.2f}"' if opacity < 1 else ""
        self._elements.append(f'<path d="{_data(shape)}" fill="none" stroke="{colour}" '
                              f'stroke-width="{_number(width or self.outline)}"{fade}/>')

    def dot(self, x, y, radius, paint=INK, opacity=1):
        fade = f' fill-opacity="{opacity:.2f}"' if opacity < 1 else ""
        self._elements.append(
            f'<circle cx="{_number(x)}" cy="{_number(y)}" r="{_number(radius)}" fill="{paint}"{fade}/>')

    def solid(self, shape, material, *patches, depth=None, outlined=True):
        """A body lit from the upper left. Each patch is a (shape, material) painted on it and lit with it."""
        depth = depth or min(10, self.outline / 2 + 0.12 * min(shape.size()))
        rim = self.outline / 2 + 0.3 * depth
        lit = shape & shape.moved(-depth, -0.85 * depth)
        body = lit & shape.moved(0.8 * rim, rim)
        for area, tones in ((None, material), *patches):
            for part, tone in ((shape, tones.shadow), (lit, tones.light), (body, tones.base)):
                self.flat(part & area if area else part, tone)
        if outlined and self.outline:
            self.line(shape)

    def inlay(self, shape, colour):
        """A small outlined detail in one tone: a window, a button."""
        self.flat(shape, colour)
        if self.outline:
            self.line(shape, width=0.75 * self.outline)

    def rod(self, data, material, width=5):
        """An outlined stroke: a pole, a rope, a handle."""
        self.line(data, INK, width + 1.8 * self.outline)
        self.line(data, material.base, width)
        with self.at(-width / 6, -width / 6):
            self.line(data, material.light, width / 3)

    def sparkle(self, x, y, radius, colour=WHITE):
        self.flat(star(x, y, radius, radius * 0.3, 4), colour)

    def gradient(self, x1, y1, x2, y2, *stops):
        """A paint that runs between two points. Each stop is (offset, colour) or (offset, colour, opacity)."""
        return self._paint("linearGradient", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, stops)

    def glow(self, x, y, radius, colour, strength=0.6):
        stops = ((0, colour, strength), (0.4, colour, strength * 0.4), (1, colour, 0))
        self.dot(x, y, radius, self._paint("radialGradient", {"cx": x, "cy": y, "r": radius}, stops))

    def _paint(self, kind, geometry, stops):
        name = f"g{len(self._gradients)}"
        place = " ".join(f'{key}="{_number(value)}"' for key, value in geometry.items())
        body = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{(*opacity, 1)[0]:.2f}"/>'
                       for offset, colour, *opacity in stops)
        self._gradients.append(f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {place}>{body}</{kind}>')
        return f"url(#{name})"

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False, outline=None):
        """Draws with the origin at (x, y), turned and flipped about the middle of the icon grid.

        Outlines shrink far less than the drawing, so that a small prop matches its neighbours.
        """
        steps = [f"translate({_number(x)} {_number(y)})"]
        steps += [f"scale({scale:.3g})"] * (scale != 1) + [f"rotate({turn} 64 64)"] * (turn != 0)
        steps += ["matrix(-1 0 0 1 128 0)"] * flip
        self._elements.append(f'<g transform="{" ".join(steps)}">')
        before = self.outline
        self.outline = before / scale ** 0.7 if outline is None else outline
        yield
        self.outline = before
        self._elements.append("</g>")

    def place(self, draw, x, y, scale, **options):
        """Draws another icon with its middle at (x, y)."""
        with self.at(x - 64 * scale, y - 64 * scale, scale, **options):
            draw(self)

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{self.width * self.zoom}" height="{self.height * self.zoom}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        definitions = ["<defs>", *self._gradients, "</defs>"] if self._gradients else []
        group = '<g fill-rule="evenodd" stroke-linejoin="round" stroke-linecap="round">'
        return "\n".join([head, *definitions, group, *self._elements, "</g>", "</svg>", ""])


def register(name, draw, *arguments, **canvas_options):
    """Lists the picture `name`, made by draw(canvas, *arguments)."""
    def render():
        canvas = Canvas(**canvas_options)
        draw(canvas, *arguments)
        return canvas

    if name in CATALOGUE:
        raise ValueError(f"Two pictures are called {name}")
    CATALOGUE[name] = render


def pictures(prefix, **canvas_options):
    """A decorator that lists a drawing function under the prefix and its own name, with hyphens for underscores."""
    def decorator(draw):
        register(prefix + draw.__name__.replace("_", "-"), draw, **canvas_options)
        return draw

    return decorator
