"""The game's colours. A material is a base tone with its shadow and its highlight."""

from typing import NamedTuple

INK = "#0E1A2D"
NIGHT = "#12233A"
WHITE = "#FFFFFF"


class Material(NamedTuple):
    base: str
    shadow: str
    light: str


def mix(first, second, amount):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def shaded(base):
    """Shadows lean to the violet of the night, highlights to lantern light."""
    return Material(base, mix(base, "#2A1E55", 0.28), mix(base, "#FFF6DC", 0.35))


SNOW = Material("#F4EFE3", "#BFC8D8", WHITE)
AMBER = Material("#FFB63D", "#E0842B", "#FFE08A")
GLOW = Material("#FFE08A", "#FFB63D", "#FFF8DC")
YELLOW = Material("#FFD84A", "#E8A62E", "#FFF3A6")
TEAL = Material("#3FD6B0", "#239C92", "#A2F5D8")
RED = Material("#E5533D", "#AC3440", "#FF8C6B")
VIOLET = Material("#9A6BFF", "#6A45CC", "#C7ABFF")
GREEN = Material("#6CC551", "#3E944D", "#B2E87C")
PINE = Material("#2F9468", "#1D6656", "#62C285")
BLUE = Material("#4AA8E8", "#2F73BD", "#9AD8FA")
ICE = Material("#B4E6F7", "#74B6E0", "#F0FCFF")
WOOD = Material("#C98A4B", "#96592F", "#E8B674")
BARK = Material("#8A5636", "#5E382D", "#B07A4C")
STRAW = Material("#F0D197", "#CFA066", "#FFEFC6")
ORANGE = Material("#F07A3A", "#C04F2F", "#FFAE6B")
STEEL = Material("#A9BACD", "#72859F", "#E0EAF3")
IRON = Material("#64768F", "#434F6B", "#93A5BB")
SLATE = Material("#3D5F87", "#27425F", "#6288B3")
STONE = Material("#9A9AA3", "#6B6B80", "#C6C4C4")
COAL = Material("#3A4257", "#272C40", "#5B6680")
PINK = Material("#F58BB0", "#C95A92", "#FFC2D4")
PLUM = Material("#A8478F", "#742F72", "#D378B3")
CORAL = shaded("#FF8A6B")

SKINS = (Material("#F8CBA6", "#E5A083", "#FFE2C7"), Material("#E8AC7E", "#C9835F", "#F6C79F"),
         Material("#BF8257", "#9A5F43", "#D69E70"), Material("#8F5B3E", "#6E4133", "#AA7450"))
