"""The small records that every table is made of, and the English texts that go with them."""

import math

TEXTS = {}


def text(token, english):
    """Records a text for the string table and returns it."""
    if TEXTS.setdefault(token, english) != english:
        raise ValueError(f"{token} has two texts")
    return english


def nice(amount):
    """Rounds down to a number that a player can take in at a glance."""
    if amount < 10:
        return max(1, int(amount))
    exponent = int(math.log10(amount)) - 1
    leading = amount / 10.0**exponent + 1e-9
    step = max(step for step in (10, 12, 15, 20, 25, 30, 40, 50, 60, 75) if step <= max(leading, 10))
    return step * 10**exponent if exponent < 6 else float(f"{step}e{exponent}")


def condition(kind, subject=None, threshold=None):
    row = {"ConditionType": kind, "ConditionId": subject, "Threshold": threshold}
    return {name: value for name, value in row.items() if value is not None}


def at_rank(rank):
    return condition("RankReached", threshold=rank)


def own(resource, amount):
    return condition("ResourceQuantity", resource, amount)


def earn(resource, amount):
    return condition("ResourcesEarnedSinceSubscription", resource, amount)


def spend(resource, amount):
    return condition("ResourcesSpentSinceSubscription", resource, amount)


def trade(resource, levels):
    return condition("TradesSinceSubscription", resource, levels)


def upgrade(levels, subject="any"):
    return condition("ResearchersUpgradedSinceSubscription", subject, levels)


def collect_cards(count, rarity="any"):
    return condition("ResearcherCardsEarnedSinceSubscription", rarity, count)


def open_industry(industry):
    return condition("IndustryUnlocked", industry, 1)


def reward(kind, subject, value=1):
    return {"Reward": kind, "RewardId": subject, "Value": value}


def goods(resource, amount):
    return reward("Resources", resource, amount)


def gold(amount):
    return goods("gold", amount)


def science(amount):
    return goods("scientist", nice(amount))


def capsule(capsule_id):
    return reward("Gacha", capsule_id)


def warp(hours, count=1):
    return goods(f"timehack_{hours}", count)


def cards(rarity, count):
    return reward("ResearcherByRarity", rarity, count)
