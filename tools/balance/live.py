"""What is tied to the calendar or the world outside: the schedule, the A/B test, promotions and campaigns."""

import operations
import store
from rows import at_rank, capsule, gold, reward, science, text, warp
from worlds import VOYAGES

# Thursday afternoon to Monday evening.
VOYAGE_HOURS = 100

# Name, description, and the sign that stands round its name in a notification.
VOYAGE_TEXTS = {
    "polar": ("The Long Ice", "Someone has to go further north. Bring cocoa, dig up a mammoth and sell the ice.", "❄"),
    "tropic": ("The Warm Current", "A wrong turn, and suddenly there are lemons. Make the most of it.", "☀"),
}

# Best first: name, last place or share of all crews, prize.
BRACKETS = [("Flagship", 1, capsule("supreme")), ("Vanguard", 5, capsule("diamond")),
            ("Fast Fleet", 0.1, capsule("gold")), ("Main Fleet", 0.25, capsule("iron")),
            ("Convoy", 0.5, capsule("stone")), ("Rowing Behind", 1.0, capsule("wood"))]

# Id, picture, first day, last day, destination; title, subheader, description, button.
PROMOTIONS = [
    ("LongIce", "polarimage", "2027-01-14", "2027-01-18", "LteHub",
     "The Long Ice", "Hands wanted", "The expedition sails this week. Mittens are provided, though not in pairs.",
     "Sign On"),
    ("WarmCurrent", "tropicimage", "2027-02-04", "2027-02-08", "LteHub",
     "The Warm Current", "Thaw while you work", "Four days south of here there is a beach. Oda does not believe it.",
     "Set Sail"),
]


def milestones(voyage):
    """One reward for each rank completed. Here a `Researcher` reward names a rarity."""
    card = lambda rarity, count: reward("Researcher", rarity, count)
    rare, common = card("Rare", 2), card("Common", 5)
    first, second = (rare, warp(1)) if voyage is VOYAGES[0] else (warp(1), rare)
    return [science(100), gold(10), capsule("wood"), common, science(250), first, capsule("stone"), gold(20),
            card("Event", 1), science(600), second, capsule("iron"), card("Event", 1), gold(40), card("Epic", 1),
            warp(4), science(2_000), card("Event", 2), capsule("gold")]


def schedule():
    for theme, (name, description, sign) in VOYAGE_TEXTS.items():
        text(f"lte.{theme}.name", name)
        text(f"lte.{theme}.desc", description)
        text(f"notification.lte.{theme}.emoji.pre", sign)
        text(f"notification.lte.{theme}.emoji.post", sign)
    for index, (name, _, _) in enumerate(BRACKETS):
        text(f"leaderboard.index.{index}.name", name)
    ids = [voyage.id for voyage in VOYAGES]
    chain = ",".join(str(number) for number, _, _ in operations.VOYAGE_CHAIN)
    return {
        "LteSchedule": [{"Id": "weekly", "BalanceType": "Lte", "StartDayOfTheWeek": "Thursday",
                         "EndDayOfTheWeek": "Monday", "StartHourUTC": 16, "StartTime": "2026-01-01T00:00:00Z",
                         "EndTime": "9000-01-01T00:00:00Z", "LteBalanceIds": ids, "LteRewardIds": ids,
                         "LteLeaderboardIds": ["fleet"]}],
        "LteBalanceData": [{"BalanceId": theme, "ThemeId": theme, "DurationHours": VOYAGE_HOURS, "SpecOpsIds": chain}
                           for theme in ids],
        "LteRewards": [{"RewardId": voyage.id, "Rewards": milestones(voyage),
                        "FeaturedRewards": [reward("Researcher", "Event", 4), capsule("gold"), gold(70)]}
                       for voyage in VOYAGES],
        "LteLeaderboards": [{"LeaderboardId": "fleet", "BracketsActive": True,
                             "Brackets": [{"IsPercentage": isinstance(bound, float), "Value": bound}
                                          for _, bound, _ in BRACKETS],
                             "BracketRewards": [paid for _, _, paid in BRACKETS]}],
        "LteOneOff": [],
    }


def ab_tests():
    groups = [{"GroupId": "gold", "Percentage": 50, "IsDefaultGroup": True}, {"GroupId": "time", "Percentage": 50}]
    return {"AbTestConfig": [{"Id": store.WEEKEND_TEST, "IsActive": True, "IsAssigning": True, "TestGroups": groups}]}


def promotions():
    rows = []
    for promotion, picture, first, last, destination, *texts in PROMOTIONS:
        for part, english in zip(("title", "subheader", "description", "buttontext"), texts):
            text(f"promotion.{promotion.lower()}.{part}", english)
        rows.append({"Id": promotion, "SpriteId": picture, "StartTime": f"{first}T16:00:00Z",
                     "EndTime": f"{last}T16:00:00Z", "TargetLocation": destination})
    return rows


def tables(world):
    text("crosspromo.pelmora.name", "Pelmora")
    text("crosspromo.pelmora.description", "Another small place with large ideas, from the makers of Tovrik.")
    shared = {"Promotions": promotions() if world.is_town else [],
              "CrossPromoTitles": [{"Id": "pelmora", "IconId": "pelmora", "LinkedAppId_IOS": "com.nimbrel.pelmora",
                                    "LinkedAppId_Android": "com.nimbrel.pelmora"}]}
    if not world.is_town:
        return shared
    return {**shared, "LegacyStoreIds": [],
            "DeepLinkCampaigns": [{"Id": "welcome", "Conditions": [at_rank(3)],
                                   "Rewards": [gold(50), capsule("present")]}]}
