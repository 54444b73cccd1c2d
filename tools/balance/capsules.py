"""What capsules hold. A level costs one card, so they hold few."""

import tuning
from rows import text

# Name, type, cards, cards for each Rare, Epic and Legendary one, least science, least trophies on a voyage.
KINDS = {
    "wood": ("Driftwood Capsule", "Normal", 3, 6, 40, 0, 20, 8),
    "stone": ("Granite Capsule", "Normal", 5, 5, 25, 500, 40, 15),
    "iron": ("Iron Capsule", "Premium", 10, 4, 15, 250, 100, 30),
    "gold": ("Gilded Capsule", "Premium", 24, 4, 12, 120, 300, 80),
    "diamond": ("Crystal Capsule", "Epic", 50, 3, 8, 80, 4_000, 200),
    "supreme": ("Legendary Capsule", "Fixed", 20, 3, 6, 20, 2_000, 100),
    "rankup": ("Promotion Capsule", "Normal", 6, 3, 12, 300, 60, 20),
    "present": ("Gift Capsule", "Fixed", 4, 4, 20, 400, 50, 10),
}
FREE_CYCLE = ["wood", "wood", "stone", "wood", "wood", "wood", "stone", "wood", "wood", "iron"]
GOLD_CYCLES = {"wood": [0, 0, 2, 0, 0, 3], "stone": [2, 0, 5], "rankup": [10]}


def loot_table(world):
    table = []
    for order, (kind, (name, scaling, cards, rare, epic, supreme, science, trophies)) in enumerate(KINDS.items()):
        text(f"gacha.{kind}.name", name)
        row = {"Id": kind, "SortingOrder": order + 1, "Type": scaling, "CardWeight": cards,
               "ScienceMin": science, "ScienceMax": science * 3 // 2, "ChanceMultiplier": 1, "WeightDivider": 1}
        if world.is_town:
            row.update(RareWeight=rare, EpicWeight=epic, SupremeWeight=supreme,
                       SupremeWeightModifier=1.25 if scaling in ("Premium", "Epic") else 1)
        else:
            row.update(LteRareWeight=rare, TrophyMin=trophies, TrophyMax=trophies * 3 // 2)
        table.append(row)
    return table


def script(script_id, looks_like, cards, science=0, gold=0, trophies=0):
    return {"GachaId": script_id, "MimicGachaId": looks_like, "Science": science, "Gold": gold, "Trophy": trophies,
            "Card": [{"Id": card, "Value": count} for card, count in cards.items()]}


def scripts(world, cast):
    """The capsules that are not left to luck, by id: every manager comes in one, so no chain stays manual."""
    found = {}
    for rank in world.ranks:
        managers = [card for card in cast if card.rank == rank and card.rarity.endswith("Common")]
        science = round(60 * tuning.science_scale(rank))
        if rank == 1:
            for number, card in enumerate(managers, 1):
                found[f"first{number}"] = script(f"first{number}", "wood", {card.id: 1},
                                                 trophies=0 if world.is_town else 10)
        elif managers and world.is_town:
            found[f"rank{rank}"] = script(f"rank{rank}", "rankup", {card.id: 2 for card in managers}, science, 10)
        elif managers:
            found[f"rank{rank}"] = script(f"rank{rank}", "stone", {card.id: 2 for card in managers}, science,
                                          trophies=round(20 * tuning.trophy_scale(rank)))
    # The first free capsule pays for the level-up that the tutorial asks for.
    rare = next(card for card in cast if card.rarity.endswith("Rare"))
    found["welcome"] = script("welcome", "wood", {cast[0].id: 2, rare.id: 1}, 50,
                              trophies=0 if world.is_town else 10)
    return found


def tables(world, cast):
    scripted = scripts(world, cast)
    piles = [(2, 3, 3), (4, 6, 6), (8, 12, 0), (16, 0, 0)]
    return {
        "GachaLootTable": loot_table(world) + [{"Id": name, "Type": "Scripted"} for name in scripted],
        "GachaScripts": list(scripted.values()),
        "GachaStackSplit": [{"Split": split, "Common": common, "LteCommon": common, "Rare": rare, "LteRare": rare,
                             "Epic": epic} for split, (common, rare, epic) in enumerate(piles, 1)],
        "GachaGoldCycle": [{"Cycle": GOLD_CYCLES}],
        "GachaFreeCycle": [{"Cycle": FREE_CYCLE, "ScriptId": "welcome"}],
        "FreeGachaData": {"TimeBetweenGachas": tuning.FREE_CAPSULE_HOURS * 3600,
                          "MaxStackCount": tuning.FREE_CAPSULE_STOCK},
        "CardToScienceConversion": {rarity: levels[3] for rarity, levels in tuning.LEVELS.items()},
    }
