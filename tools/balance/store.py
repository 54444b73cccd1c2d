"""Boosts, the store, its offers and its deals."""

import json

import capsules
import tuning
from rows import capsule, goods, reward, text, warp

PASS_ITEM = "season_pass"
WEEKEND_TEST = "WeekendOffer"

# Hours, boost id, gold price, description.
WARPS = [(1, "EX167", 30, "An hour's work, done before the kettle boils."),
         (4, "EX168", 90, "A whole shift, and nobody's feet hurt."),
         (24, "EX169", 350, "Tomorrow's work today. Tomorrow has not complained.")]

# Picture, name, gold, price in cents, banner, description.
GOLD_PACKS = [("pile", "Pocketful of Gold", 100, 199, None, "Found in a winter coat."),
              ("sack", "Sack of Gold", 275, 499, "popular", "Formerly a sack of turnips."),
              ("barrel", "Barrel of Gold", 600, 999, None, "Smells faintly of herring."),
              ("chest", "Chest of Gold", 1_300, 1_999, None, "The map was extra."),
              ("boat", "Boatload of Gold", 3_500, 4_999, "bestValue", "Sits rather low in the water.")]

CAPSULE_PRICES = {"iron": (60, "A solid start on any collection."),
                  "gold": (180, "More cards, and better company."),
                  "diamond": (450, "The finest thing that ever washed up.")}


def coins(amount):
    return reward("VirtualCurrency", "GO", amount)


def soft(amount):
    return reward("VirtualCurrency", "SC", amount)


def bundle(gold, *others):
    return [goods("gold", gold), *others]


# Id: name, description, look, price in cents, value badge, contents.
TOWN_BUNDLES = {
    "starter": ("Housewarming Hamper", "The neighbours have had a whip-round.", "Starter", 199, 5,
                bundle(200, goods("scientist", 500), capsule("iron"))),
    "promotion_small": ("Promotion Parcel", "Something to go with the new hat.", "RankUp", 499, 3,
                        bundle(300, warp(4), capsule("gold"))),
    "promotion_large": ("Promotion Trunk", "It took two reindeer to deliver.", "RankUp", 999, 4,
                        bundle(700, goods("scientist", 3_000), capsule("diamond"))),
    "legend": ("Local Legend", "One of them is in here. Mind the lid.", "RankUp", 1_999, 4,
               bundle(1_200, warp(24), capsule("supreme"))),
    "midweek": ("Midweek Shortcut", "For when it is only Tuesday.", "Time", 299, 3,
                bundle(100, warp(1, 3), warp(4))),
    "weekend_gold": ("Weekend Wages", "Paid early, for once.", "Gold", 499, 2, bundle(500, capsule("iron"))),
    "weekend_time": ("Long Weekend", "Now with an extra day in it.", "Time", 499, 3, bundle(150, warp(24))),
}
VOYAGE_BUNDLES = {
    "sea_chest": ("Sea Chest", "Everything that you forgot to pack.", "Starter", 299, 4,
                  bundle(150, warp(1, 2), capsule("gold"))),
    "supply_run": ("Supply Run", "Sent on from home, with love and an invoice.", "RankUp", 699, 3,
                   bundle(400, warp(4, 2), capsule("diamond"))),
}


def boosts():
    def row(boost, name, description, icon, kind, lifespan, seconds, effect, value):
        return {"Id": boost, "Name": text(f"experiment.{boost}.name", name),
                "Description": text(f"experiment.{boost}.description", description), "IconKey": icon, "Type": kind,
                "Lifespan": lifespan, "Lifetime": seconds, "Rewards": [{"Type": effect, "Value": value}]}

    return [
        row("EX200", "Harbour Radio", "Everyone works twice as hard with the radio on.", "boost-radio", "Ad", "Timed",
            4 * 3600, "PayoutMultiplier", 2),
        row("EX210", "Harbour Radio, All Day", "Double output around the clock, with no interruptions.",
            "boost-megaphone", "Ad", "Permanent", 0, "PayoutMultiplier", 2),
        *(row(boost, f"{hours}-Hour Time Warp", description, f"timehack_{hours}", "Tool", "OneTime", 0,
              "ResourceSurge", hours * 3600) for hours, boost, _, description in WARPS)]


def item(item_id, name, description, kind, currency, price, rewards, custom=None, **more):
    text(f"store.{item_id}.description", description)
    row = {"InternalId": item_id, "Name": text(f"store.{item_id}.name", name), "ItemClass": kind,
           "Currency": currency, "Price": price, "Rewards": rewards, **more}
    return {**row, "CustomData": json.dumps(custom)} if custom else row


def items(world):
    rows = [item(f"capsule_{kind}", capsules.KINDS[kind][0], description, "Gacha", "GO", price, [capsule(kind)],
                 {"icon": f"ga-{kind}"}) for kind, (price, description) in CAPSULE_PRICES.items()]
    for hours, boost, price, description in WARPS:
        name = text(f"store.bundleitem.timehack_{hours}.name", f"{hours}-Hour Time Warp")
        text(f"store.bundleitem.timehack_{hours}.plural", name + "s")
        rows.append(item(f"timehack_{hours}", name, description, "Experiment", "GO", price,
                         [reward("Experiment", boost)], {"icon": f"timehack_{hours}"}))
    currency = world.currency
    pictures = ["scientist", "science-pair", "science-crate"] if world.is_town else [currency.id] * 3
    packs = [("small", "Jar", "Enough for one good idea.", 50, 500),
             ("medium", "Basket", "Enough for an argument.", 200, 2_400),
             ("large", "Crate", "Enough to win it.", 800, 11_000)]
    rows += [item(f"{currency.id}_{size}", f"{vessel} of {currency.plural}", description, "VirtualCurrencyScience",
                  "GO", price, [soft(amount)], {"icon": picture})
             for picture, (size, vessel, description, price, amount) in zip(pictures, packs)]
    rows += [item(f"gold_{picture}", name, description, "VirtualCurrencyGold", "RM", cents, [coins(amount)],
                  {"icon": f"gold-{picture}", **({banner: "true"} if banner else {})})
             for picture, name, amount, cents, banner, description in GOLD_PACKS]
    rows += [item(item_id, name, description, "VirtualCurrencyBundle", "RM", cents, contents, BundleTheme=look,
                  Value=value) for item_id, (name, description, look, cents, value, contents)
             in (TOWN_BUNDLES if world.is_town else VOYAGE_BUNDLES).items()]
    return rows + [item(PASS_ITEM, "Season Pass", "Every perk and the premium rewards until the season ends.",
                        "SupremePass", "RM", 999, [], {"icon": "supremepass"})]


def offer_pools(world):
    def pool(segment, kind, hours, *item_ids):
        offers = [{"ItemId": item_id, "Duration": hours} for item_id in item_ids]
        for offer in offers:
            if offer["ItemId"].startswith("weekend_"):
                offer["AbTestGroup"] = f"{WEEKEND_TEST}|{offer['ItemId'].removeprefix('weekend_')}"
        return {"SegmentId": segment, "OfferType": kind, "ShowTakeover": kind == "RankUp", "OfferDataList": offers}

    if not world.is_town:
        return [pool(segment, kind, 24, item_id) for segment in ("everyone", "patron")
                for kind, item_id in (("Permanent", "sea_chest"), ("RankUp", "supply_run"))]
    # A first offer at rank 4 belongs to a tutorial, so the weekly ones wait for the segment "settled".
    promotions = ["promotion_small", "promotion_large"]
    pools = [pool("everyone", "RankUp", 24, "starter"), pool("settled", "RankUp", 24, *promotions),
             pool("patron", "RankUp", 24, *promotions, "legend")]
    for segment in ("settled", "patron"):
        pools += [pool(segment, "Weekday", 48, "midweek"), pool(segment, "Weekend", 72, "weekend_gold", "weekend_time")]
    return pools


def segments(world):
    def row(segment, priority, *triggers):
        return {"Id": segment, "Priority": priority,
                "Triggers": [{"Type": kind, "Operator": ">=", "Value": value} for kind, value in triggers]}

    rows = [row("everyone", 1, ("Rank", 1)), row("patron", 3, ("Rank", 5), ("TotalSpent", 1))]
    return rows + ([row("settled", 2, ("Rank", 6))] if world.is_town else [])


def deals(world):
    if world.is_town:
        slots = [{"Common": 1, "AdWatchChance": 1}, {"Common": 1}, {"Common": 0.5, "Rare": 0.5}, {"Rare": 1},
                 {"Rare": 0.6, "Epic": 0.4, "GoldCostChance": 0.5},
                 {"Epic": 0.9, "Supreme": 0.1, "GoldCostChance": 1}]
    else:
        slots = [{"LteCommon": 1, "AdWatchChance": 1}, {"LteCommon": 1}, {"LteRare": 1, "GoldCostChance": 0.5}]
    prices = {"Common": (15, 3), "Rare": (80, 12), "Epic": (400, 50), "Event": (800, 80), "Supreme": (5_000, 400),
              "LteCommon": (15, 3), "LteRare": (120, 20)}
    return {
        "DailyDealSlotChance": [{"Slot": slot, **chances} for slot, chances in enumerate(slots)],
        "CardStoreStackSize": [{"Rank": rank, "Common": 2 + rank // 12, "LteCommon": 2 + rank // 8,
                                "Rare": 1 + rank // 20, "LteRare": 1, "Epic": 1, "Supreme": 1} for rank in world.ranks],
        "CardStoreCost": [{"Rarity": rarity, "ScienceCost": science, "GoldCost": gold, "AdWatchStackModifier": 0.5}
                          for rarity, (science, gold) in prices.items()],
    }


def air_drops(world):
    # Reward, is an ad, weight, and the amount at first and at most: seconds of production, or currency.
    kinds = [("CoreResource", False, 30, 60, 600), ("PrimaryCurrency", False, 30, 60, 600),
             ("SoftCurrency", False, 20, 10, 300), ("SoftCurrency", True, 12, 40, 1_200),
             ("HardCurrency", True, 8, 5, 10)]
    return {
        "AirDrops": [{"Id": number, "AirDropRewardType": kind, "IsAd": is_ad, "Weight": weight,
                      "MaxAdsPerInterval": 3 if is_ad else 0,
                      "RewardCalculation": {"A": most - first, "B": 2, "C": 0.03, "D": first}}
                     for number, (kind, is_ad, weight, first, most) in enumerate(kinds, 1)],
        "AirDropsConfig": [{"StartCondition": {"ConditionType": "RankReached",
                                               "Threshold": tuning.AIR_DROP_RANK if world.is_town else 2},
                            "StartupDelay": 20, "AirDropBaseInterval": 90, "AirDropIntervalVariance": 0.2,
                            "AirDropIntervalMultiplier": 1.25, "ClaimCountResetInterval": 4 * 3600,
                            "AdCountResetInterval": 24 * 3600}],
    }


def tables(world):
    return {
        "Experiments": boosts(),
        "Ads": [{"Id": "AD011", "AdType": "Industry", "IconKey": "boost-radio",
                 "Name": text("ad.AD011.name", "Harbour Radio"),
                 "Description": text("ad.AD011.description", "Listen to a short broadcast to double all output."),
                 "ViewLimit": 3, "Rewards": [reward("Experiment", "EX200")], "ResetType": "Hour", "ResetValue": 12}],
        "Store": items(world),
        "Segments": segments(world),
        "OfferPools": offer_pools(world),
        **deals(world),
        **air_drops(world),
        "SupremePassConfig": {"SupremePassStoreItemId": PASS_ITEM, "NumExtraFreeGachaCapsule": 1,
                              "PropagandaAdsRemoved": True, "SpecOpsTimeReduction": 1, "NumExtraSpecOpsSlots": 1,
                              "NumPerks": 5, "PurchaseTierCost": 40},
    }
