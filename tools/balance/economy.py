"""The tables of production and career."""

import capsules
import cast
import missions
import tuning
from rows import at_rank, condition, goods, open_industry, own, text
from worlds import CREW, FERRY, Thing

WARP_HOURS = (1, 4, 24)


def resources(world):
    def row(thing, **more):
        return {"Id": thing.id, "Singular": thing.singular, "Plural": thing.plural, **more}

    rows = [row(CREW, Resettable=True), row(FERRY, StartingQty=1, Resettable=True)]
    for industry in world.industries:
        first, *others = industry.generators
        rows += [row(industry.goods, Resettable=True), row(first, StartingQty=1, Resettable=True)]
        rows += [row(generator, Resettable=True) for generator in others]
    rows += [row(world.currency, CurrencyCode="SC"),
             row(Thing("gold", "Gold", plural="Gold"), CurrencyCode="GO", SharedData=True),
             row(Thing("trophy", "Trophy", plural="Trophies"))]
    rows += [row(Thing(f"timehack_{hours}", "Time Warp"), CurrencyCode="TH", SharedData=True) for hours in WARP_HOURS]
    return rows + ([row(Thing("specops_point", "Operation Point"))] if world.is_town else [])


def industries(world):
    rows = []
    for order, industry in enumerate(world.industries):
        # Its tab shows a rank early, as something to look forward to.
        rows.append({"Id": industry.id, "SortingOrder": order + 1,
                     "VisibleConditions": [at_rank(max(1, industry.rank - 1))],
                     "InteractableConditions": [at_rank(industry.rank)]})
        if order:
            rows[-1].update(UnlockCostResourceId=world.industries[order - 1].goods.id,
                            UnlockCostResourceQty=industry.price)
    return rows


def generators(world):
    def amount(thing, quantity):
        return {"Resource": thing.id, "Qty": quantity}

    def row(thing, **more):
        return {"Id": thing.id, "Name": thing.save_name, "ResourceType": thing.id, **more}

    # Ferries come from trades alone: the price is out of reach.
    rows = [row(FERRY, GeneratorType="Automatic", Cost=[amount(CREW, 1e300)], Generate=amount(CREW, 1),
                BaseCompletionTime=1, Unlock=condition("None"), Crit={"ChancePercent": 0, "Multiplier": 1})]
    for industry in world.industries:
        for tier, (product, generator) in enumerate(zip([industry.goods, *industry.generators], industry.generators)):
            cost = [amount(industry.goods, tuning.TIER_GOODS_COST[tier]), amount(CREW, tuning.TIER_CREW_COST[tier])]
            if tier:
                cost.insert(1, amount(product, tuning.TIER_PREVIOUS_COST[tier]))
            rows.append(row(
                generator, IndustryId=industry.id, GeneratorType="Manual", Cost=cost,
                Generate=amount(product, tuning.TIER_OUTPUT[tier]),
                BaseCompletionTime=tuning.TIER_SECONDS[tier] * industry.slowness,
                Visible=[at_rank(generator.rank)],
                Unlock=own(product.id, tuning.TIER_UNLOCK[tier]) if tier else open_industry(industry.id),
                IncludeInAll=True, Crit={"ChancePercent": 0, "Multiplier": 2},
                ObjectiveReward=goods(world.currency.id, tuning.OBJECTIVE_SCIENCE)))
    return rows


def ranks(world, career, scripted):
    rows = []
    for rank, name in zip(world.ranks, world.rank_names):
        text(f"rank.{rank}.name" if world.is_town else f"{world.id}.rank{rank}", name)
        cards, science = tuning.card_scale(rank), tuning.science_scale(rank)
        rows.append({"Rank": rank, "Name": name, "SpriteName": f"career{(rank - 1) * 6 // len(world.ranks) + 1}",
                     "Missions": career[rank - 2].to_claim if rank > 1 else 0, "ActiveMissionCount": 3,
                     "NormalGachaMultiplier": cards, "PremiumGachaMultiplier": cards, "EpicGachaMultiplier": cards,
                     "NormalGachaMultiplierScience": science, "PremiumGachaMultiplierScience": science,
                     "GachaMultiplierTrophy": 1 if world.is_town else tuning.trophy_scale(rank)})
        if world.is_town and rank > 1:
            rows[-1].update(RewardType="Gacha", RewardId=f"rank{rank}" if f"rank{rank}" in scripted else "rankup",
                            RewardQuantity=1)
    return rows


def tables(world, researchers, career):
    return {
        "MiscBalance": {
            "SoftCurrencyId": world.currency.id, "PrimaryGeneratorId": FERRY.id, "PrimaryResourceId": CREW.id,
            "HardToSoftCurrencyConversionRatio": 10, "LteRankUnlock": tuning.EVENT_RANK,
            "LteHubRankUnlock": tuning.EVENT_RANK - 1, "TotalSpendIncludesLte": True, "DaysForRecentSpend": 30,
            "RanksToTriggerOffers": ",".join(map(str, world.ranks[3::4])), "ComradeSpendWarningEnableRank": 6,
            "RateUsTriggerMissionId": missions.mission_id(8, 0), "RateUsDisabled": not world.is_town,
            "ReferralModalMinimumRank": 5, "ReferralReward": 50},
        "Resources": resources(world),
        "Industries": industries(world),
        "Generators": generators(world),
        "GeneratorObjectiveLimits": [{"GeneratorId": generator.id, "MaximumObjectivesForRank": tuning.OBJECTIVE_LIMITS}
                                     for generator in world.generators],
        "Trades": [{"Resource": industry.goods.id, "CostMultiplier": tuning.TRADE_FIRST_COST,
                    "CostExponent": tuning.TRADE_COST_GROWTH, "ComradeAdd": industry.ferries,
                    "MaxLevel": tuning.TRADE_LEVELS} for industry in world.industries],
        "Ranks": ranks(world, career, capsules.scripts(world, researchers)),
        "Missions": missions.table(world, career),
        "Researchers": [researcher.row() for researcher in researchers],
        "ResearcherRankCosts": [{"Rarity": rarity, "Quantity": [1] * levels[0], "Science": cast.level_prices(rarity)}
                                for rarity, levels in tuning.LEVELS.items()],
    }
