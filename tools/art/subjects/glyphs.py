"""Interface pictures. Plain glyphs are snow-white, so that they sit on any button and can be tinted."""

from canvas import pictures, register
from palette import (AMBER, BARK, BLUE, GLOW, GREEN, ICE, INK, IRON, PINK, RED, SLATE, SNOW, STEEL, STRAW, TEAL, VIOLET,
                     WHITE, WOOD)
from shapes import arch, bar, box, circle, cloud, cog, leaf, oval, path, polar, poly, ring, star, union

ui = pictures("ui/ui-")

ARROW = poly(64, 10, 114, 66, 84, 66, 84, 116, 44, 116, 44, 66, 14, 66, r=7)
CHEVRON = bar(48, 24, 88, 64, 26) | bar(88, 64, 48, 104, 26)
TICK = bar(24, 68, 50, 94, 26) | bar(50, 94, 104, 34, 26)
CROSS = bar(64, 24, 64, 104, 28) | bar(24, 64, 104, 64, 28)
SPEAKER = poly(10, 46, 34, 46, 68, 14, 68, 114, 34, 82, 10, 82, r=7)
HEART = path("M64 114 C-18 60 26 -8 64 36 C102 -8 146 60 64 114")
BUBBLE = box(10, 16, 108, 76, 24) | poly(30, 84, 64, 84, 26, 118, r=3)
PUFF = cloud((34, 72, 24), (62, 52, 30), (96, 72, 24)) | box(34, 66, 62, 30)
QUESTION = "M46 46 C46 24 84 24 83 46 C82 60 64 58 64 74"

PLAIN = {
    "close": CROSS.turned(45), "plus": CROSS, "minus": bar(24, 64, 104, 64, 28), "check": TICK,
    "back": ARROW.turned(-90), "arrow-up": ARROW, "arrow-down": ARROW.turned(180), "arrow-left": ARROW.turned(-90),
    "arrow-right": ARROW.turned(90), "chevron-right": CHEVRON, "chevron-left": CHEVRON.mirrored(),
    "chevron-up": CHEVRON.turned(-90), "chevron-down": CHEVRON.turned(90),
    "gear": cog(64, 64, 58, 43) - circle(64, 64, 18), "play": poly(28, 10, 118, 64, 28, 118, r=14),
    "skip": poly(10, 22, 70, 64, 10, 106, r=8) | poly(60, 22, 122, 64, 60, 106, r=8),
    "info": circle(64, 24, 15) | poly(42, 50, 78, 50, 78, 100, 90, 100, 90, 118, 40, 118, 40, 100, 52, 100, 52, 68,
                                      42, 68, r=5),
    "exclamation": poly(46, 8, 82, 8, 74, 80, 54, 80, r=10) | circle(64, 104, 15),
    "music": union(oval(32, 98, 21, 17), oval(92, 88, 21, 17),
                   poly(40, 98, 40, 22, 113, 8, 113, 88, 100, 88, 100, 37, 53, 46, 53, 98, r=4)),
    "home": poly(64, 8, 122, 64, 104, 64, 104, 116, 24, 116, 24, 64, 6, 64, r=6) - arch(51, 74, 26, 50),
    "menu": union(*(bar(24, y, 104, y, 20) for y in (30, 64, 98))),
    "refresh": (ring(64, 66, 50, 27) - poly(64, 66, 120, 16, 128, 76)) | poly(116, 10, 116, 60, 66, 58, r=5),
    "power": (ring(64, 70, 50, 31) - poly(64, 76, 28, 0, 100, 0)) | bar(64, 17, 64, 62, 19),
    "share": union(cloud((28, 64, 19), (96, 27, 19), (96, 101, 19)), bar(28, 64, 96, 27, 12), bar(28, 64, 96, 101, 12)),
    "account": circle(64, 36, 26) | path("M16 116 C16 54 112 54 112 116"),
    "cloud": PUFF.moved(0, 4),
}
COLOURED = {
    "check-green": (TICK, GREEN), "close-red": (CROSS.turned(45), RED), "upgrade": (ARROW, GREEN),
    "star": (star(64, 68, 62, 32, r=7), AMBER), "star-empty": (star(64, 68, 62, 32, r=7), SLATE),
    "heart": (HEART, RED), "badge": (star(64, 64, 60, 49, 12, r=5), RED), "dot": (circle(64, 64, 52), RED),
    "tutorial-arrow": (ARROW.turned(180), AMBER),
}


def _body(c, shape, material):
    c.solid(shape, material, depth=7)


for _name, _shape in PLAIN.items():
    register(f"ui/ui-{_name}", _body, _shape, SNOW)
for _name, _parts in COLOURED.items():
    register(f"ui/ui-{_name}", _body, *_parts)


@ui
def question(c):
    c.rod("M38 40 C38 8 92 8 90 40 C89 58 64 56 64 76", SNOW, 19)
    c.solid(circle(64, 108, 13), SNOW)


def _padlock(c, shackle):
    c.rod(shackle, STEEL, 11)
    c.solid(box(20, 54, 88, 66, 14), AMBER)
    c.flat(circle(64, 80, 9) | poly(61, 82, 67, 82, 71, 104, 57, 104, r=2), INK)


register("ui/ui-lock", _padlock, "M40 56 L40 40 C40 6 88 6 88 40 L88 56")
register("ui/ui-unlock", _padlock, "M40 56 L40 32 C40 6 82 4 87 30")


@ui
def clock(c):
    c.solid(circle(64, 64, 55), BLUE)
    c.solid(circle(64, 64, 41), SNOW)
    c.line("M64 38 L64 64 L82 75", width=8)


@ui
def sound(c):
    c.solid(SPEAKER, SNOW)
    c.rod("M84 48 Q94 64 84 80 M100 30 Q122 64 100 98", SNOW, 7)


@ui
def mute(c):
    c.solid(SPEAKER, SNOW)
    c.solid(CROSS.turned(45).scaled(0.46).moved(35, 0), RED)


@ui
def language(c):
    land = path("M20 30 L52 22 Q64 34 50 44 Q40 54 54 62 Q66 74 48 100 Q36 92 36 70 Q16 62 10 50")
    c.solid(circle(64, 64, 55), BLUE, (land, GREEN), (cloud((98, 40, 20), (92, 66, 15), (98, 84, 10)), GREEN))


@ui
def bell(c):
    c.solid(circle(64, 106, 13), BARK)
    c.solid(ring(64, 17, 11, 4), AMBER)
    c.solid(path("M14 100 C36 80 18 22 64 22 C110 22 92 80 114 100 Q64 110 14 100"), AMBER)


@ui
def vibration(c):
    c.solid(box(36, 10, 56, 108, 12), SNOW)
    c.inlay(box(45, 24, 38, 72, 3), BLUE.base)
    c.rod("M20 38 L11 51 L20 64 L11 77 L20 90 M108 38 L117 51 L108 64 L117 77 L108 90", SNOW, 4)


@ui
def battery(c):
    c.solid(box(104, 50, 17, 28, 5), STEEL)
    c.solid(box(8, 32, 102, 64, 12), SNOW)
    c.solid(box(20, 44, 56, 40, 5), GREEN)


@ui
def copy(c):
    c.solid(box(16, 10, 68, 84, 10), STEEL)
    c.solid(box(44, 34, 68, 84, 10), SNOW)


@ui
def search(c):
    c.solid(bar(78, 78, 108, 108, 20), WOOD)
    c.solid(circle(52, 52, 42), STEEL)
    c.solid(circle(52, 52, 29), ICE)


@ui
def ad(c):
    c.rod("M44 10 L64 30 L86 8", STEEL, 4)
    c.solid(box(8, 28, 112, 88, 18), VIOLET)
    c.solid(box(20, 40, 88, 64, 12), SNOW)
    c.inlay(poly(50, 52, 86, 72, 50, 92, r=5), RED.base)


@ui
def radio(c):
    c.rod("M88 40 L108 12", STEEL, 3)
    c.solid(circle(109, 12, 6), RED)
    c.rod("M32 40 Q32 22 48 22 L62 22 Q78 22 78 40", BARK, 5)
    c.solid(box(20, 108, 16, 12, 4).paired(), BARK)
    c.solid(box(8, 38, 112, 76, 18), RED)
    c.solid(circle(43, 76, 25), STRAW)
    c.line("M31 64 L55 64 M26 72 L60 72 M26 80 L60 80 M31 88 L55 88", BARK.base, 3.4)
    c.inlay(box(76, 52, 34, 20, 5), GLOW.base)
    c.line("M90 67 L96 57", RED.shadow, 3)
    for x in (83, 102):
        c.inlay(circle(x, 90, 6.5), SNOW.base)


@ui
def hand(c):
    fingers = (bar(50, 16, 50, 70, 21), bar(69, 52, 69, 76, 19), bar(85, 56, 85, 78, 18), bar(100, 63, 100, 82, 17))
    c.solid(union(*fingers, box(40, 60, 68, 48, 22), bar(22, 68, 50, 94, 20)), SNOW, depth=6)
    c.line("M60 52 L60 66 M77.5 54 L77.5 68 M93 60 L93 71", width=3)
    c.solid(box(46, 102, 56, 20, 7), RED)


@ui
def gift(c):
    c.solid(leaf(64, 40, 26, 12, 30).paired(), AMBER, depth=5)
    ribbon = (box(53, 0, 22, 128), AMBER)
    c.solid(box(18, 56, 92, 64, 8), RED, ribbon)
    c.solid(box(10, 38, 108, 26, 7), RED, ribbon)


@ui
def news(c):
    c.solid(box(8, 40, 40, 72, 12), STEEL)
    c.solid(path("M30 16 L118 16 L118 98 Q118 112 104 112 L20 112 Q30 110 30 98"), SNOW)
    c.flat(box(42, 28, 64, 12, 3), RED.base)
    c.inlay(box(43, 50, 28, 28, 3), BLUE.base)
    c.line("M81 53 L104 53 M81 64 L104 64 M81 75 L104 75 M44 92 L102 92", IRON.base, 5)


@ui
def support(c):
    bands = ((box(50, 0, 28, 128).turned(angle), RED) for angle in (45, -45))
    c.line(circle(64, 64, 58), STRAW.base, 4)
    c.solid(ring(64, 64, 54, 25), SNOW, *bands, depth=7)


@ui
def mail(c):
    c.solid(box(8, 26, 112, 78, 10), SNOW)
    c.line("M13 32 L64 72 L115 32")
    c.solid(circle(64, 71, 12), RED)


@ui
def chat(c):
    c.solid(BUBBLE, SNOW)
    for x in (40, 64, 88):
        c.dot(x, 54, 7, SLATE.base)


@ui
def camera(c):
    c.solid(box(8, 34, 112, 76, 16) | box(40, 18, 48, 30, 9), PINK)
    c.solid(circle(64, 70, 27), SNOW)
    c.solid(circle(64, 70, 15), SLATE)


@ui
def friends(c):
    figure = PLAIN["account"].scaled(0.74)
    c.solid(figure.moved(20, -8), TEAL)
    c.solid(figure.moved(-18, 12), AMBER)


@ui
def games(c):
    c.solid(path("M36 30 L92 30 C120 30 134 104 108 104 C94 104 92 86 80 86 L48 86 C36 86 34 104 20 104 "
                 "C-6 104 8 30 36 30"), VIOLET)
    c.inlay(CROSS.scaled(0.28).moved(-26, -6), SNOW.base)
    c.inlay(circle(84, 64, 6), AMBER.base)
    c.inlay(circle(97, 51, 6), TEAL.base)


@ui
def shield(c):
    c.solid(path("M64 8 Q86 22 112 22 C114 76 98 106 64 120 C30 106 14 76 16 22 Q42 22 64 8"), BLUE)
    c.solid(TICK.scaled(0.52), SNOW)


@ui
def warning(c):
    c.solid(poly(64, 2, 128, 116, 0, 116, r=16), AMBER)
    c.flat(poly(56, 42, 72, 42, 69, 82, 59, 82, r=5) | circle(64, 96, 7), INK)


@ui
def no_connection(c):
    c.solid(PUFF.moved(0, -8), STEEL)
    c.solid(circle(88, 90, 28), RED)
    c.flat(CROSS.turned(45).scaled(0.36).moved(24, 26), WHITE)


@ui
def spinner(c):
    for i in range(8):
        c.dot(*polar(64, 64, 44, 45 * i), 6 + i, SNOW.base, 0.25 + 0.75 * i / 7)


@ui
def store(c):
    c.solid(box(18, 44, 92, 74, 5), WOOD)
    c.inlay(box(28, 72, 38, 28, 4), GLOW.base)
    c.inlay(arch(76, 72, 24, 46), TEAL.shadow)
    awning = poly(20, 14, 108, 14, 119, 50, 9, 50, r=4) | cloud(*((20 + 22 * i, 50, 11.2) for i in range(5)))
    c.solid(awning, RED, (poly(38, 10, 56, 10, 53, 50, 53, 70, 31, 70, 31, 50).paired(), SNOW), depth=6)


def playing_card(c, material, turn=0, dx=0):
    """A researcher card, face down."""
    with c.at(dx, 0, turn=turn):
        c.solid(box(27, 14, 74, 100, 11), SNOW, depth=4)
        c.solid(box(35, 22, 58, 84, 6), material, outlined=False, depth=5)
        c.inlay(star(64, 64, 24, 9, 4, r=2), SNOW.base)


@ui
def cards(c):
    with c.at(8, 8, 0.88):
        playing_card(c, TEAL, -18, -18)
        playing_card(c, VIOLET, 12, 16)


@ui
def trades(c):
    arrow = poly(12, 28, 76, 28, 76, 8, 118, 40, 76, 72, 76, 52, 12, 52, r=5)
    c.solid(arrow.turned(180), TEAL, depth=6)
    c.solid(arrow, AMBER, depth=6)


@ui
def operations(c):
    c.solid(box(18, 14, 92, 108, 11), WOOD)
    c.solid(box(28, 26, 72, 86, 4), SNOW, depth=4)
    c.solid(box(44, 6, 40, 24, 8), STEEL)
    for y in (50, 72, 94):
        c.line(f"M62 {y} L89 {y}", IRON.base, 5)
        c.line(f"M37 {y} L43 {y + 6} L53 {y - 7}", GREEN.shadow if y < 90 else STEEL.base, 5)


@ui
def event(c):
    for angle in range(0, 180, 45):
        c.solid(bar(*polar(64, 64, 53, angle), *polar(64, 64, -53, angle), 11), WOOD)
    c.solid(ring(64, 64, 44, 29), WOOD, depth=5)
    c.solid(circle(64, 64, 14), AMBER)


@ui
def calendar(c):
    c.solid(box(12, 18, 104, 100, 14), SNOW, (box(0, 0, 128, 48), RED))
    c.solid(bar(40, 12, 40, 28, 11).paired(), STEEL)
    c.inlay(star(64, 83, 27, 14, r=3), AMBER.base)


@ui
def leaderboard(c):
    c.solid(box(8, 74, 40, 44, 4), STEEL)
    c.solid(box(80, 88, 40, 30, 4), WOOD)
    c.solid(box(44, 56, 40, 62, 4), AMBER)
    c.solid(star(64, 30, 26, 13, r=3), GLOW)


@ui
def season_pass(c):
    with c.at(turn=-16):
        c.solid(box(9, 30, 110, 68, 9) - circle(7, 64, 12).paired(), AMBER)
        c.line(box(28, 41, 72, 46, 5), AMBER.shadow, 3)
        c.inlay(poly(46, 78, 41, 52, 55, 62, 64, 46, 73, 62, 87, 52, 82, 78, r=1), VIOLET.base)


@ui
def tag(c):
    with c.at(turn=-35):
        c.solid(poly(6, 64, 36, 32, 114, 32, 114, 96, 36, 96, r=9) - circle(31, 64, 7), RED)
        c.line("M60 82 L92 46", SNOW.base, 6)
        c.line(circle(61, 52, 6) | circle(91, 76, 6), SNOW.base, 5)


@ui
def anchor(c):
    c.solid(union(ring(64, 22, 16, 7), bar(64, 40, 64, 108, 14), bar(42, 50, 86, 50, 12),
                  path("M8 92 L18 66 L42 84 L32 87 C44 108 84 108 96 87 L86 84 L110 66 L120 92 L110 90 "
                       "C96 130 32 130 18 90")), STEEL, depth=5)


@ui
def lantern(c):
    c.rod("M46 30 C44 2 84 2 82 30", IRON, 3)
    c.solid(path("M42 42 L86 42 Q104 72 86 102 L42 102 Q24 72 42 42"), GLOW)
    c.flat(path("M64 54 C84 78 74 94 64 94 C54 94 44 78 64 54"), RED.light)
    c.flat(oval(64, 85, 5, 8), WHITE)
    c.solid(poly(50, 24, 78, 24, 94, 44, 34, 44, r=4), RED)
    c.solid(box(34, 100, 60, 18, 6), RED)


def _gender(c, material, shape):
    c.solid(shape, material, depth=6)


register("ui/ui-male", _gender, BLUE,
         union(ring(50, 78, 40, 22), bar(76, 52, 102, 26, 17), poly(70, 10, 118, 10, 118, 58, r=6)))
register("ui/ui-female", _gender, PINK,
         union(ring(64, 44, 37, 20), bar(64, 76, 64, 114, 16), bar(44, 98, 84, 98, 15)))


def unknown(c):
    """A crate nobody labelled: shown in place of a picture that is missing."""
    c.solid(box(12, 12, 104, 104, 16), IRON)
    c.line(QUESTION, SNOW.base, 12)
    c.dot(64, 95, 7.5, SNOW.base)


register("icons/unknown", unknown)
register("BundledAssets/Missing Sprite", unknown)
register("BundledAssets/Default/Default Sprite", unknown)
