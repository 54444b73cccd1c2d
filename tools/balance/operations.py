"""Operations, daily gifts and the reward tracks of the town."""

import tuning
from rows import capsule, cards, collect_cards, condition, earn, gold, nice, science, spend, trade, upgrade, warp

# Tasks and rewards grow in these bands of ranks.
BANDS = [(1, 15), (16, 29), (30, 44), (45, 60)]
POINTS = {"Small": 20, "Medium": 30, "Large": 50}
TRACK_TIERS = 30

# The chain of operations that comes with a voyage: id, rank to reach there, size.
VOYAGE_CHAIN = [(901, 3, "Small"), (902, 6, "Medium"), (903, 10, "Medium"), (904, 14, "Large")]


def band_science(band):
    return tuning.science_scale(max(band[0], tuning.OPERATIONS_RANK))


def tasks(world, band, career):
    """(condition, size, weight) by type. Two running tasks of a type never share a condition id."""
    first = max(band[0], tuning.OPERATIONS_RANK)
    products = [industry.goods.id for industry in world.industries if industry.rank < first]
    drops = lambda subject, count: condition("AirdropsClaimedSinceSubscription", subject, count)
    deals = lambda rarity, count: condition("ResearchersInCardStoreClaimedSinceSubscription", rarity, count)
    return {
        "GachaOpened": [
            (condition("GachaOpenedSinceSubscription", "any", 5), "Medium", 30),
            (earn("scientist", nice(250 * band_science(band))), "Medium", 30),
            (collect_cards(15, "Common"), "Medium", 15), (collect_cards(4, "Rare"), "Large", 10),
            (upgrade(3, "levels"), "Medium", 15)],
        "AirdropsClaimed": [
            (drops("any", 4), "Small", 60), (drops("comrade", 2), "Medium", 15), (drops("scientist", 2), "Medium", 15),
            (drops(products[0], 1), "Large", 5), (drops(products[1], 1), "Large", 5)],
        "Trades": [
            *((trade(product, 5), "Small", 15) for product in products),
            (earn("comrade", nice(career[first - 1].economy.crew_rate() * 4 * 3600)), "Medium", 20),
            # Among the capsule tasks its id, and so its name, would be taken.
            (condition("FreeGachaOpenedSinceSubscription", "any", 3), "Small", 30)],
        "ResearchersInCardStoreClaimed": [
            (deals("any", 4), "Small", 40), (deals("Common", 4), "Small", 25), (deals("Rare", 2), "Medium", 15),
            (deals("Epic", 1), "Large", 2), (spend("scientist", nice(300 * band_science(band))), "Medium", 25)],
    }


def templates(world, career):
    rows = []
    for band in BANDS:
        for kind, choices in tasks(world, band, career).items():
            # Saves hold these ids, so each band numbers from its own hundred.
            for found, size, weight in choices:
                number = 100 * (BANDS.index(band) + 1) + sum(row["RankMin"] == band[0] for row in rows) + 1
                rows.append({"Id": number, "SpecOpsType": kind, "RankMin": band[0], "RankMax": band[1],
                             "Weight": weight, "Condition": found, "RewardSize": size, "Points": POINTS[size]})
    return rows + [{"Id": number, "SpecOpsType": "RankReachedInLte", "RankMin": 1, "RankMax": world.ranks[-1],
                    "Weight": 1, "Condition": condition("RankReachedInLte", "any", rank), "RewardSize": size,
                    "Points": 2 * POINTS[size]} for number, rank, size in VOYAGE_CHAIN]


def task_rewards():
    rows = []
    for band in BANDS:
        scale = band_science(band)
        choices = [("Small", 3, science(20 * scale)), ("Small", 1, gold(3)),
                   ("Medium", 2, science(40 * scale)), ("Medium", 2, capsule("wood")),
                   ("Large", 3, capsule("stone")), ("Large", 1, warp(1))]
        rows += [{"Id": len(rows) + number, "RewardSize": size, "RankMin": band[0], "RankMax": band[1],
                  "Weight": weight, "Reward": paid} for number, (size, weight, paid) in enumerate(choices, 1)]
    return rows


def track(track_id, band, offset):
    """The lanes repeat a short pattern, begun at `offset`, with a prize at every tenth tier."""
    scale = band_science(band)
    free = [science(50 * scale), capsule("wood"), gold(10), cards("Common", 3), capsule("stone"), warp(1)]
    premium = [gold(40), capsule("iron"), science(200 * scale), cards("Rare", 3), warp(4), cards("Epic", 1)]
    prizes = {10: ("iron", "gold"), 20: ("iron", "diamond"), 30: ("gold", "supreme")}
    rows = []
    for tier in range(1, TRACK_TIERS + 1):
        step = (tier - 1 + offset) % len(free)
        paid, extra = map(capsule, prizes[tier]) if tier in prizes else (free[step], premium[step])
        rows.append({"RewardTrackId": track_id, "Id": tier, "PointsRequirement": 40 + 20 * (tier // 4),
                     "Reward": paid, "PremiumReward": extra})
    return rows


def gifts():
    rows = []
    for group, band in enumerate(BANDS, 1):
        some = science(30 * band_science(band))
        sets = [[some, gold(5), capsule("present")], [cards("Common", 2), some, warp(1)],
                [gold(5), capsule("present"), cards("Rare", 1)]]
        rows += [{"GroupId": group, "RankMin": band[0], "RankMax": band[1], "Rewards": paid, "Points": [10, 10, 20]}
                 for paid in sets]
    return rows


def tables(world, career):
    seasons = {band: [f"{season}{band[0]}" for season in ("frost", "thaw")] for band in BANDS}
    return {
        "SpecOpsSystemConfig": {"MaxActiveSpecOps": 3, "SpecOpsUnlockTime": 4 * 3600,
                                "SpecOpsUnfoldingRank": tuning.OPERATIONS_RANK - 2,
                                "SpecOpsUnlockRank": tuning.OPERATIONS_RANK, "ReplaceSpecOpsCost": 10,
                                "SpecOpsNowCostMultiplier": 0.002},
        "SpecOpsTypeSelection": [{"SpecOpsType": kind, "UnlockRank": tuning.OPERATIONS_RANK, "WeightStart": 10,
                                  "WeightIncrease": 5} for kind in tasks(world, BANDS[0], career)],
        "SpecOpsData": templates(world, career),
        "SpecOpsRewardSizeConfig": task_rewards(),
        "SpecOpsRewardTrackSystemConfig": {"RewardTrackDurationInDays": 30, "ExtraTrackRequiredPoints": 100,
                                           "ExtraTrackScienceReward": 250},
        "SpecOpsRewardTrackSegments": [{"Id": f"ranks{band[0]}", "MinRank": band[0], "MaxRank": band[1],
                                        "RewardTrackIds": track_ids} for band, track_ids in seasons.items()],
        "SpecOpsRewardTrackTiers": [tier for band, track_ids in seasons.items()
                                    for season, track_id in enumerate(track_ids)
                                    for tier in track(track_id, band, 3 * season)],
        "DailyGifts": gifts(),
    }
