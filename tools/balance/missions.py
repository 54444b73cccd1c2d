"""The missions of every rank. The town's first ranks are written by hand; the rest follow the forecast."""

import math
from dataclasses import dataclass

import capsules
import tuning
from forecast import Collection, Economy
from rows import (TEXTS, capsule, collect_cards, earn, goods, nice, open_industry, own, science, spend, text,
                  trade, upgrade)
from worlds import CREW

# The seconds of play that each opening rank is meant to take, the missions to claim, and its missions.
# Tutorials and journeys play these.
OPENING = {
    1: (120, 5, [
        (own("farmer", 3), goods("comrade", 10)),
        (earn("turnip", 200), capsule("first1")),
        (own("farmer", 10), goods("comrade", 10)),
        (own("commune", 1), capsule("first2")),
        (own("farmer", 50), goods("turnip", 1_000))]),
    2: (300, 5, [
        (own("commune", 5), science(20)),
        (open_industry("fishery"), capsule("wood")),
        (earn("turnip", 10_000), science(20)),
        (own("angler", 10), science(20)),
        (earn("herring", 1_000), capsule("wood"))]),
    3: (540, 5, [
        (trade("turnip", 2), capsule("wood")),
        (own("rowboat", 10), science(30)),
        (upgrade(1), capsule("wood")),
        (own("freight", 5), capsule("stone")),
        (earn("turnip", 2_000_000), science(30)),
        (own("angler", 2_500), science(30))]),
    4: (840, 5, [
        (trade("herring", 4), capsule("wood")),
        (spend("comrade", 2_500), science(40)),
        (own("freight", 50), capsule("wood")),
        (own("smokehouse", 20), capsule("stone")),
        (upgrade(2), science(40)),
        (earn("turnip", 500_000_000), capsule("wood")),
        (own("angler", 500_000), science(40))]),
}

# The first mission of these ranks earns an achievement.
ACHIEVEMENTS = {2: "first_promotion", 5: "timber", 10: "foundry", 16: "aurora_works", 20: "pier_master",
                30: "port_captain", 40: "commodore", 51: "spare_moon", 60: "odas_favourite"}


@dataclass
class Stage:
    """One rank: its missions as (condition, reward), and what the forecast makes of it."""

    rank: int
    missions: list
    to_claim: int
    hours: float
    economy: Economy


def mission_id(rank, index):
    return f"M{rank:02}{chr(ord('A') + index)}"


def prize(world, rank, index):
    if world.is_town and index % 3 == 1:
        return science(40 * tuning.science_scale(rank))
    return capsule("stone" if (rank + index) % 4 == 0 else "wood")


def goal(kind, turn, start, then):
    """A goal of a kind that the forecast, setting out from `start`, has met by `then`. `turn` varies the subject."""
    industries = then.industries()
    industry = industries[turn % len(industries)]
    product = industry.goods.id
    if kind == "trade" and then.trades[product] > start.trades[product] + 1:
        return trade(product, then.trades[product] - start.trades[product] - 1)
    if kind == "crew":
        return spend("comrade", nice((then.spent["comrade"] - start.spent["comrade"]) / 2))
    if kind == "upgrade":
        return upgrade(2 + min(then.rank // 15, 2))
    if kind == "cards":
        return collect_cards(nice(6 + then.rank / 2))
    if kind == "own":
        owned = [generator for generator in industry.generators if then.amount[generator.id] >= 4]
        if owned:
            generator = owned[turn // len(industries) % len(owned)]
            return own(generator.id, nice(then.amount[generator.id] / 2))
    return earn(product, nice((then.earned[product] - start.earned[product]) / 2))


def novelties(world, rank, then):
    """Goals that show the player what the rank has brought."""
    goals = [open_industry(industry.id) for industry in world.industries[1:] if industry.rank == rank]
    return goals + [own(generator.id, nice(max(1, then.amount[generator.id] / 4))) for generator in world.generators
                    if generator.rank == rank and not goals]


def distinct(goals, wanted, turn, *moment):
    """The goal of the wanted kind, or the next one to hand when the rank has its like already."""
    taken = [(other["ConditionType"], other["ConditionId"]) for other in goals]
    for attempt in range(40):
        found = goal(wanted if attempt < 5 else "own", turn + attempt, *moment)
        if (found["ConditionType"], found["ConditionId"]) not in taken:
            break
    return found


def visit(economy, collection, rank, ease):
    """The time away and the visit after it."""
    economy.wait(tuning.VISIT_GAP_HOURS * 3600)
    for kind in capsules.FREE_CYCLE:
        collection.open(kind, rank, tuning.VISIT_GAP_HOURS / tuning.FREE_CAPSULE_HOURS / len(capsules.FREE_CYCLE))
    collection.level_up()
    economy.equip(collection, rank, ease)
    economy.play(tuning.VISIT_SECONDS // 2)


def town_goals(world, rank, count, start, moments):
    # Counting goals only count once they have a slot, so they come first unless the rank is long.
    kinds = ["trade", "earn", "crew" if rank % 2 else "cards", "own", "own", "upgrade", "own", "earn", "own",
             "cards", "own", "earn"]
    goals = []
    for index in range(count + tuning.SPARE_MISSIONS):
        then = moments[min(len(moments), math.ceil(len(moments) * (index + 1) / count)) - 1]
        new = novelties(world, rank, then) if index == 3 else []
        kind = "own" if index > 2 and kinds[index] == "earn" and len(moments) < 3 else kinds[index]
        goals.append(new[0] if new else distinct(goals, kind, rank * 7 + index, start, then))
    # An industry is opened before anything is asked of it.
    return sorted(goals, key=lambda found: found["ConditionType"] != "IndustryUnlocked")


def town_stages(world, researchers):
    collection = Collection(world, researchers)
    economy = Economy(world)
    for rank in world.ranks:
        if rank > 1:
            collection.open(f"rank{rank}" if f"rank{rank}" in collection.scripts else "rankup", rank - 1)
        if rank == 3:
            collection.open("welcome", rank)
        collection.level_up()
        economy = Economy(world, economy.opened)
        ease = tuning.along(tuning.TOWN_EASE, rank)
        if rank in OPENING:
            seconds, count, missions = OPENING[rank]
            economy.equip(collection, rank, 1)
            economy.play(seconds)
            hours = seconds / 3600
        else:
            economy.equip(collection, rank, ease)
            start, moments = economy.snapshot(), []
            if rank in tuning.TOWN_SITTINGS:
                hours = tuning.TOWN_SITTINGS[rank] / 60
                for _ in range(4):
                    economy.play(tuning.TOWN_SITTINGS[rank] * 60 // 4)
                    moments.append(economy.snapshot())
            else:
                visits = round(tuning.along(tuning.TOWN_VISITS, rank))
                hours = visits * tuning.VISIT_GAP_HOURS
                for _ in range(visits):
                    economy.play(tuning.VISIT_SECONDS // 2)
                    visit(economy, collection, rank, ease)
                    moments.append(economy.snapshot())
            count = round(tuning.along(tuning.TOWN_MISSIONS, rank))
            missions = [(found, prize(world, rank, index))
                        for index, found in enumerate(town_goals(world, rank, count, start, moments))]
        for _, paid in missions[:count]:
            collection.receive(paid, rank)
        collection.science += economy.objectives() * tuning.OBJECTIVE_SCIENCE
        yield Stage(rank, missions, count, hours, economy)


def voyage_stages(world, researchers):
    """A voyage keeps its economy from rank to rank, and each rank is three missions."""
    collection = Collection(world, researchers)
    collection.open("welcome", 1)
    economy = Economy(world)
    for rank in world.ranks:
        prizes = [prize(world, rank, index) for index in range(3)]
        gifts = [name for name in collection.scripts if name == f"rank{rank}" or (rank == 1 and "first" in name)]
        prizes[:len(gifts)] = map(capsule, gifts)
        for gift in gifts:
            collection.open(gift, rank)
        ease = tuning.along(tuning.VOYAGE_EASE, rank)
        collection.level_up()
        economy.equip(collection, rank, ease)
        start = economy.snapshot()
        if rank <= len(tuning.VOYAGE_OPENING_SECONDS):
            hours = tuning.VOYAGE_OPENING_SECONDS[rank - 1] / 3600
            economy.play(tuning.VOYAGE_OPENING_SECONDS[rank - 1])
        else:
            hours = tuning.VISIT_GAP_HOURS
            economy.play(tuning.VISIT_SECONDS // 2)
            visit(economy, collection, rank, ease)
        # The mission that brings a manager is quickly done, so that the new generator works during the time away.
        goals = [found if "Industry" in found["ConditionType"] else own(found["ConditionId"], 3 if rank == 1 else 1)
                 for found in novelties(world, rank, economy)]
        for kind in [("upgrade", "crew", "cards")[rank % 3], "earn", "own"][len(goals):]:
            goals.append(distinct(goals, kind, rank * 7 + len(goals), start, economy))
        for paid in prizes[len(gifts):]:
            collection.receive(paid, rank)
        collection.science += (economy.objectives() - start.objectives()) * tuning.OBJECTIVE_SCIENCE
        yield Stage(rank, list(zip(goals, prizes)), 3, hours, economy.snapshot())


def stages(world, researchers):
    return list((town_stages if world.is_town else voyage_stages)(world, researchers))


def token_of(found):
    return f"mission.{found['ConditionType']}.{found['ConditionId']}".lower()


def describe(world, found):
    """Records a goal's name, which its card and its details both show, so that one mission has one name."""
    names = {thing.id: thing.plural for thing in [CREW, *world.generators, *(i.goods for i in world.industries)]}
    names.update({industry.id: industry.name for industry in world.industries})
    name = {
        "ResourceQuantity": "Own {}",
        "ResourcesEarnedSinceSubscription": "Collect {}",
        "ResourcesSpentSinceSubscription": "Employ {}",
        "TradesSinceSubscription": "Trade {}",
        "IndustryUnlocked": "Open {}",
        "ResearchersUpgradedSinceSubscription": "Upgrade Researchers",
        "ResearcherCardsEarnedSinceSubscription": "Collect Cards",
    }[found["ConditionType"]].format(names.get(found["ConditionId"]))
    token = token_of(found)
    text(f"{token}.simplename", name)
    text(f"{token}.name", name)


def describe_all(world):
    """Texts for every goal that the forecast might choose, so that tuning never needs a translator."""
    goals = [spend("comrade", 1), upgrade(1), collect_cards(1)]
    goals += [own(generator.id, 1) for generator in world.generators]
    goals += [kind(industry.goods.id, 1) for industry in world.industries for kind in (earn, trade)]
    for found in goals + [open_industry(industry.id) for industry in world.industries[1:]]:
        describe(world, found)


# Missions that can be offered side by side need names that tell them apart, so the second and later of them on one
# goal have texts of their own, after the goal's with their place among them (as the game's MissionTokens names
# them). In the town those are a rank's missions, named here; on a voyage any two can meet, since one left unclaimed
# keeps its slot from rank to rank, and each further one carries its place in numerals after the goal's name, on
# the same line as its last word.
FURTHER_NAMES = {
    "mission.resourcequantity.farmer.2": "Own More Gardeners",
    "mission.resourcequantity.farmer.3": "Own a Garden Army",
}


def numeral(place):
    """The place in Roman numerals, as "III"."""
    written = ""
    for value, letters in ((1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"), (90, "XC"), (50, "L"),
                           (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")):
        count, place = divmod(place, value)
        written += letters * count
    return written


def describe_further(world, rows):
    seen = {}
    for row in rows:
        token = token_of(row["Condition"])
        together = (row["Rank"] if world.is_town else 0, token)
        place = seen[together] = seen.get(together, 0) + 1
        if place > 1:
            further = f"{token}.{place}"
            if world.is_town and further not in FURTHER_NAMES:
                raise ValueError(f"{row['Id']} is rank {row['Rank']}'s mission {place} on one goal: name {further}")
            name = FURTHER_NAMES[further] if world.is_town else f"{TEXTS[token + '.name']}\u00a0{numeral(place)}"
            text(f"{further}.simplename", name)
            text(f"{further}.name", name)


def table(world, career):
    describe_all(world)
    rows = []
    for stage in career:
        for index, (found, paid) in enumerate(stage.missions):
            rows.append({"Id": mission_id(stage.rank, index), "Rank": stage.rank, "Condition": found, "Reward": paid})
            if world.is_town and index == 0 and stage.rank in ACHIEVEMENTS:
                rows[-1]["Achievement"] = dict.fromkeys(("GameCenter", "GooglePlay", "Steam"), ACHIEVEMENTS[stage.rank])
    describe_further(world, rows)
    return rows
