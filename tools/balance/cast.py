"""The researchers. Odd numbers are women and even numbers men, as their portraits are."""

from dataclasses import dataclass, field

import tuning
from rows import nice, text

# Each effect with its power curve.
MANAGER = "GenManagerAndSpeedMult", {"BasePower": 1, "CurveModifier": 0.5, "UpgradePower": 0.5}
PAYOUT = "GeneratorPayoutMultiplier", {"ExpoMultiplier": 1, "ExpoGrowth": 2}
SMALL_PAYOUT = "GeneratorPayoutMultiplier", {"BasePower": 1, "CurveModifier": 0.5}
DISCOUNT = "GeneratorCostReduction", {"ExpoMultiplier": 1, "ExpoGrowth": 3}
SPEED = "GeneratorSpeedMultiplier", {"UpgradePower": 2}
CRIT_CHANCE = "GeneratorCritChance", {"BasePower": 0.025, "CurveModifier": 0.025}
CRIT_POWER = "GeneratorCritPowerMult", {"BasePower": 1, "CurveModifier": 1}
# A trade pays the fourth power of this.
TRADE = "TradePayoutMultiplier", {"BasePower": 1, "CurveModifier": 0.5}
# A capsule refuses these two above 1.
CAPSULE_SCIENCE = "GachaSciencePayoutMultiplier", {"BasePower": 0.05, "CurveModifier": 0.05}
CAPSULE_CARDS = "GachaCardsPayoutMultiplier", {"BasePower": 0.2, "CurveModifier": 0.05}
CAPSULE_GOODS = "GachaResourcePayoutMultiplier", {"CurveModifier": 0.5}

EVERYTHING = "*"

# Generator, number, name, flavour. A manager arrives at the rank of the generator.
MANAGERS = {
    "evergreen": [
        ("farmer", 56, "Baron Knut Rotvik", "Gave up a castle for a turnip. Has never looked back."),
        ("commune", 1, "Liv Rute", "Cleans every pane daily, in case the sun comes by."),
        ("freight", 2, "Pelle Meie", "Has never lost a seed. Has lost four sledges."),
        ("boiler", 3, "Gudrun Damp", "Knows which pipe to kick."),
        ("seedvault", 4, "Anders Kim", "Filed every seed by temperament."),
        ("dome", 5, "Sunniva Hvelv", "Dislikes corners and did something about it."),
        ("pocketsun", 6, "Eilif Glo", "Gets through a great many trousers."),
        ("angler", 7, "Tora Pilk", "Has been about to go home since Tuesday."),
        ("rowboat", 8, "Jon Tolle", "Faces backwards and is rarely surprised."),
        ("smokehouse", 9, "Ragna Einer", "You will know when she has been in a room."),
        ("trawler", 10, "Mats Garn", "Returns whatever is not a herring, with a note."),
        ("lighthouse", 11, "Inga Brekke", "Oda's niece. Has outlasted two harbour masters so far."),
        ("whale", 12, "Halvor Dyp", "Asked nicely. Nobody else had thought to."),
        ("woodcutter", 13, "Bodil Flis", "Apologises to each tree, briefly."),
        ("reindeer", 14, "Nils Lav", "Negotiates in lichen."),
        ("cabin", 15, "Signe Laft", "Regards nails as an admission of defeat."),
        ("sawmill", 16, "Ivar Tann", "Can count to ten, and is proud that he still can."),
        ("locomotive", 17, "Dagny Spor", "Lays the track first. Usually."),
        ("elderpine", 18, "Torvald Bark", "Is halfway through a conversation with a pine."),
        ("smith", 19, "Runa Slegge", "Strikes while the iron is merely warm, to save time."),
        ("anvil", 20, "Geir Klang", "Tunes the anvils every spring."),
        ("orecart", 21, "Frida Malm", "Has heard good things about brakes."),
        ("furnace", 22, "Stein Slagg", "The only man in Tovrik who owns shorts."),
        ("crane", 23, "Hedda Talje", "Looks down on everyone, professionally."),
        ("volcano", 24, "Brage Aske", "Says it is only being friendly."),
        ("stargazer", 25, "Vilde Natt", "Counted the stars. Would like a recount."),
        ("kite", 26, "Espen Snor", "Has not touched the ground since breakfast."),
        ("coil", 27, "Tyra Gnist", "Her hair arrives a moment before she does."),
        ("observatory", 28, "Aksel Linse", "Discovered three comets and one smudge."),
        ("airship", 29, "Ylva Ballast", "Rises above most disagreements."),
        ("moon", 30, "Magnus Ne", "Keeps a spare for the spare."),
    ],
    "polar": [
        ("cook", 101, "Berit Sleiv", "Serves cocoa by the cup or by the slice."),
        ("stove", 102, "Olav Veke", "Has one match and a plan."),
        ("tent", 103, "Kari Bardun", "Can fold it back into the bag it came in."),
        ("igloo", 104, "Sverre Blokk", "Never short of materials."),
        ("digger", 105, "Unni Spade", "Is sure it is just a little further down."),
        ("husky", 106, "Leif Sele", "Ranks ninth in a team of nine."),
        ("mammoth", 107, "Astrid Ragg", "Thawed it by accident. Kept it on purpose."),
        ("seal", 108, "Finn Kobbe", "Gets applause wherever he goes."),
        ("iceberg", 109, "Solveig Kalv", "There is nine times more to her than you think."),
        ("icebreaker", 110, "Roar Baug", "Very good at parties."),
    ],
    "tropic": [
        ("picker", 201, "Marisol Cesta", "Life gave her lemons. She sent an invoice."),
        ("parrot", 202, "Teo Pluma", "Everything he says is repeated at meetings."),
        ("lemontree", 203, "Ines Rama", "Prunes with a look."),
        ("stilthut", 204, "Bento Alto", "Has a sea view through the floor."),
        ("diver", 205, "Nalani Kai", "Do not hold your breath. She will."),
        ("turtle", 206, "Paulo Lento", "Will get back to you."),
        ("submarine", 207, "Coral Fundo", "Sleeps with the window shut, on principle."),
        ("teapot", 208, "Idris Bule", "Four minutes. Not five."),
        ("bazaar", 209, "Samira Troca", "Has sold you this card twice."),
        ("clipper", 210, "Duarte Vela", "Delivers the tea while it is still hot."),
    ],
}

# Number, rarity, rank, effect, targets, name, flavour.
SPECIALISTS = {
    "evergreen": [
        (31, "Rare", 1, PAYOUT, "greenhouses", "Dr Embla Muld", "Talks to the turnips. Firmly."),
        (32, "Rare", 3, PAYOUT, "fishery", "Captain Stim", "Thinks like a herring, and admits it."),
        (33, "Rare", 6, PAYOUT, "timber", "Alvhild Kvist", "Sees both the wood and the trees."),
        (34, "Rare", 11, PAYOUT, "foundry", "Master Belg", "Full of hot air, and paid for it."),
        (35, "Rare", 17, PAYOUT, "aurora", "Professor Skimmer", "Bottles the green ones. The pink ones bruise."),
        (36, "Rare", 2, TRADE, "turnip", "Eskil Torg", "Has convinced the south that turnips are exotic."),
        (37, "Rare", 4, TRADE, "herring", "Oline Lake", "Sells the barrel and throws in the fish."),
        (38, "Rare", 8, TRADE, "log", "Vidar Favn", "Keeps a log of the logs."),
        (39, "Rare", 15, TRADE, "ingot", "Sigrid Lodd", "Weighs her words, then charges by the pound."),
        (40, "Rare", 21, TRADE, "glimmer", "Consul Blink", "Exports light and imports compliments."),
        (41, "Rare", 6, DISCOUNT, "greenhouses", "Aunt Petra", "Has used the same piece of string for forty years."),
        (42, "Rare", 11, DISCOUNT, "fishery", "Old Snorre", "Knows a man who knows a boat."),
        (43, "Rare", 19, DISCOUNT, "timber", "Hilde Spon", "Measures twice and pays once."),
        (44, "Rare", 25, DISCOUNT, "foundry", "Rasmus Skrap", "That was your bicycle, yes."),
        (45, "Rare", 33, DISCOUNT, "aurora", "Madam Skumring", "Buys her darkness wholesale."),
        (46, "Epic", 1, CRIT_CHANCE, EVERYTHING, "Lucky Lars", "Fell through the ice and came up with lunch."),
        (47, "Epic", 15, CRIT_POWER, EVERYTHING, "Borghild Brak", "Does nothing by halves, including doors."),
        (48, "Epic", 6, CAPSULE_SCIENCE, "wood", "Dr Rekved", "Reads driftwood the way others read the paper."),
        (49, "Epic", 23, CAPSULE_CARDS, "stone", "Postmistress Segl", "Always finds one more at the bottom."),
        (50, "Epic", 26, CAPSULE_GOODS, "wood stone", "Inspector Spuns", "Found turnips in it. Suspects everyone."),
        (51, "Epic", 12, SPEED, "greenhouses", "Dean Spire", "Tells the seedlings that it is already May."),
        (52, "Epic", 28, SPEED, "fishery", "Pilot Medvind", "The tide waits for him."),
        (53, "Epic", 36, SPEED, "timber", "Judge Ras", "Sentences are short and trees are shorter."),
        (54, "Event", 6, SMALL_PAYOUT, "fishery", "Ulrik Far-Off", "Went out for bait. Came back with an atlas."),
        (55, "Event", 6, SMALL_PAYOUT, "greenhouses", "Lady Kompass", "Brought home a cutting of everything."),
        (57, "Event", 10, SPEED, "foundry", "Commodore Passat", "Has crossed the date line so often she is early."),
        (58, "Supreme", 1, DISCOUNT, EVERYTHING, "Treasurer Skilling", "The town's first coin is in his other coat."),
        (59, "Supreme", 30, SMALL_PAYOUT, EVERYTHING, "Queen Midnattsol", "Stays up all summer to get things done."),
        (60, "Supreme", 40, SPEED, EVERYTHING, "Father Nordavind", "Is behind you all the way, at forty knots."),
    ],
    "polar": [
        (111, "LteRare", 1, PAYOUT, EVERYTHING, "Dr Isolde Rim", "Calls this weather bracing."),
        (112, "LteRare", 4, TRADE, EVERYTHING, "Commander Skare", "Sold ice to the pole. Twice."),
    ],
    "tropic": [
        (211, "LteRare", 1, PAYOUT, EVERYTHING, "Dona Aurelia", "Runs three islands from one hammock."),
        (212, "LteRare", 5, TRADE, EVERYTHING, "Admiral Siesta", "Closes his best deals with his eyes."),
    ],
}


@dataclass
class Researcher:
    id: str
    name: str
    rarity: str
    rank: int
    effect: str
    curve: dict
    targets: list
    data: list = field(default_factory=list)

    def power(self, level):
        """At a level counted from 1."""
        term = lambda name: self.curve.get(name, 0)
        return (term("BasePower") + term("CurveModifier") * level + term("UpgradePower") * level**2
                + term("ExpoMultiplier") * term("ExpoGrowth") ** level)

    def row(self):
        row = {"Id": self.id, "Name": self.name, "Rarity": self.rarity, "PlayerRankUnlock": self.rank,
               "ModType": self.effect, "TargetIds": self.targets, **self.curve}
        return {**row, "ModDataValues": self.data} if self.data else row


def researchers(world):
    def make(number, name, flavour, *rest):
        card = f"RS{number:04}"
        text(f"researcher.{card}.name", name)
        text(f"researcher.{card}.flavor", flavour)
        return Researcher(card, name, *rest)

    ranks = {generator.id: generator.rank for generator in world.generators}
    common = "Common" if world.is_town else "LteCommon"
    cast = [make(number, name, flavour, common, ranks[generator], *MANAGER, [generator])
            for generator, number, name, flavour in MANAGERS[world.id]]
    for number, rarity, rank, effect, targets, name, flavour in SPECIALISTS[world.id]:
        everything = [industry.goods.id if effect is TRADE else industry.id for industry in world.industries]
        cast.append(make(number, name, flavour, rarity, rank, *effect,
                         everything if targets == EVERYTHING else targets.split(),
                         [world.industries[0].goods.id] if effect is CAPSULE_GOODS else []))
    return cast


def level_prices(rarity):
    levels, first, growth, _ = tuning.LEVELS[rarity]
    return [nice(first * growth**level) for level in range(levels)]
