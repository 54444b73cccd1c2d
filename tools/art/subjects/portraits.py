"""Portraits: the researchers, the player through their career, and the guide."""

from dataclasses import replace

import people as p
from canvas import register
from palette import AMBER, BLUE, GREEN, ORANGE, PINE, PINK, PLUM, RED, SKINS, SLATE, SNOW, TEAL, VIOLET, WOOD, YELLOW
from people import Person
from subjects.glyphs import QUESTION, lantern

PORTRAIT = {"zoom": 3, "outline": 2.4}

HAIR = (p.BROWN_HAIR, p.BLACK_HAIR, p.GINGER, p.GREY, p.BLOND, p.BLACK_HAIR, p.GREY)
DARK_HAIR = (p.BLACK_HAIR, p.GREY, p.BLACK_HAIR)
WOMEN = ("braids", "bun", "curls", "bob", "long", "bunches", "wild")
MEN = ("short", "bald", "wild", "short", "curls")
BEARDS = (p.moustache, None, p.full_beard, p.chin_beard, None, p.long_beard, None)
MOODS = ("smile", "grin", "wry", "smile", "laugh", "grin", "wink")
GLASSES = (None, p.spectacles, None, None, p.square_glasses, None, None, None, p.spectacles, None, None)
COLOURS = ((BLUE, AMBER), (RED, TEAL), (PINE, ORANGE), (AMBER, SLATE), (PLUM, YELLOW), (TEAL, RED), (SLATE, PINK),
           (ORANGE, BLUE), (VIOLET, TEAL), (WOOD, GREEN), (GREEN, PLUM))

# The hats and the outfits of a group of researchers. The lists differ in length, so no two people dress alike.
WORKERS = ((p.bobble_hat, p.flat_cap, None, p.straw_hat, p.headscarf, p.fur_hat, None, p.miner_helmet, p.earmuffs,
            p.souwester, p.chef_hat), (p.jumper, p.apron, p.scarf, p.stripes, p.oilskins, p.parka, p.apron))
SCHOLARS = ((p.goggles, None, p.beret, p.skipper_cap, None, p.top_hat, p.goggles),
            (p.lab_coat, p.pea_coat, p.lab_coat, p.scarf, p.jumper))
GRANDEES = ((p.top_hat, p.star_hat, p.bicorne, p.skipper_cap, p.crown), (p.robe, p.uniform, p.pea_coat))
EXPLORERS = ((p.fur_hat, p.goggles, p.earmuffs, p.bobble_hat, p.miner_helmet), (p.parka, p.scarf, p.parka))
ISLANDERS = ((p.straw_hat, None, p.headscarf, p.skipper_cap, p.bicorne), (p.stripes, p.apron, p.lab_coat))


def _pick(choices, index):
    return choices[index % len(choices)]


def researcher(number, wardrobe):
    """Odd numbers are women."""
    woman, pair = number % 2 == 1, number // 2
    hats, outfits = wardrobe
    skin = (number + number // 4) % len(SKINS)
    coat, accent = _pick(COLOURS, 4 * number + number // 11)
    return Person(skin=SKINS[skin], hair=_pick(DARK_HAIR if skin > 1 else HAIR, number + pair),
                  style=_pick(WOMEN if woman else MEN, pair), coat=coat, accent=accent, outfit=_pick(outfits, number),
                  hat=_pick(hats, number - 1), beard=None if woman else _pick(BEARDS, pair),
                  glasses=p.monocle if wardrobe is GRANDEES and number % 4 == 0 else _pick(GLASSES, 3 * number + pair),
                  mood=_pick(MOODS, 3 * number), lashes=woman)


for _folder, _numbers, _wardrobe in (("researchers", range(1, 31), WORKERS), ("researchers", range(31, 51), SCHOLARS),
                                     ("researchers", range(51, 61), GRANDEES),
                                     ("voyages/polar/researchers", range(101, 113), EXPLORERS),
                                     ("voyages/tropic/researchers", range(201, 213), ISLANDERS)):
    for _number in _numbers:
        register(f"{_folder}/RS{_number:04}", researcher(_number, _wardrobe), **PORTRAIT)


def _stranger(c):
    c.solid(p.HEAD.scaled(1.16, 64, 70) | p.TORSO, SLATE)
    with c.at(32, 24, 0.5):
        c.line(QUESTION, SNOW.base, 12)
        c.dot(64, 95, 7.5, SNOW.base)


for _name in ("portraits/mystery", "BundledAssets/Missing Researcher", "BundledAssets/Default/Default Researcher"):
    register(_name, _stranger, **PORTRAIT)

PLAYERS = {"male": Person(skin=SKINS[1], beard=p.chin_beard),
           "female": Person(skin=SKINS[1], style="braids", lashes=True)}
CAREER = ((p.bobble_hat, p.jumper, BLUE, RED), (p.souwester, p.oilskins, ORANGE, RED),
          (p.skipper_cap, p.jumper, TEAL, RED), (p.skipper_cap, p.pea_coat, SLATE, RED),
          (p.skipper_cap, p.uniform, SLATE, TEAL), (p.bicorne, p.uniform, RED, SNOW))

for _gender, _player in PLAYERS.items():
    for _step, (_hat, _outfit, _coat, _accent) in enumerate(CAREER, 1):
        register(f"portraits/career{_step}-{_gender}",
                 replace(_player, hat=_hat, outfit=_outfit, coat=_coat, accent=_accent), **PORTRAIT)

ODA = Person(hair=p.GREY, style="braids", coat=YELLOW, hat=p.souwester, outfit=p.oilskins, glasses=p.spectacles,
             lashes=True)


def _guide(c, mood):
    replace(ODA, mood=mood)(c)
    c.place(lantern, 106, 103, 0.36)


for _suffix, _mood in (("", "smile"), ("-happy", "laugh"), ("-wry", "wry"), ("-wink", "wink")):
    register(f"portraits/guide{_suffix}", _guide, _mood, zoom=4, outline=2.4)
