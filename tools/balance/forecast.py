"""A rough model of a player with average luck, from which the missions take their amounts.

It leaves out boosts, critical hits, air drops, deals and operations, so real play is somewhat faster.
"""

import math
from collections import Counter
from copy import copy

import capsules
import cast
import tuning

STEP_SECONDS = 6


class Collection:
    """The player's cards and science. The cheapest level-up is always bought first."""

    def __init__(self, world, researchers):
        self.world = world
        self.researchers = researchers
        self.cards = Counter()
        self.levels = Counter()
        self.science = 0
        self.prices = {rarity: cast.level_prices(rarity) for rarity in tuning.LEVELS}
        self.scripts = capsules.scripts(world, researchers)

    def receive(self, reward, rank):
        if reward["Reward"] == "Gacha":
            self.open(reward["RewardId"], rank)
        elif reward["RewardId"] == self.world.currency.id:
            self.science += reward["Value"]

    def open(self, kind, rank, times=1):
        if kind in self.scripts:
            self.science += self.scripts[kind]["Science"]
            self.cards.update({card["Id"]: card["Value"] for card in self.scripts[kind]["Card"]})
            return
        _, _, count, rare, epic, supreme, science, _ = capsules.KINDS[kind]
        self.science += times * science * 1.25 * tuning.science_scale(rank)
        shares = {"Rare": 1 / rare, "LteRare": 1 / rare, "Epic": 1 / epic, "Supreme": supreme and 1 / supreme}
        shares["Common"] = shares["LteCommon"] = 1 - 1 / rare - 1 / epic
        for rarity, share in shares.items():
            pool = [card.id for card in self.researchers if card.rarity == rarity and card.rank <= rank]
            for card in pool:
                self.cards[card] += times * count * tuning.card_scale(rank) * share / len(pool)

    def level_up(self):
        while True:
            offers = [(self.prices[card.rarity][self.levels[card.id]], card.id) for card in self.researchers
                      if self.levels[card.id] < min(int(self.cards[card.id]), len(self.prices[card.rarity]))]
            if not offers or min(offers)[0] > self.science:
                return
            price, card = min(offers)
            self.science -= price
            self.levels[card] += 1

    def powers(self, effect, *targets):
        return [card.power(self.levels[card.id] + 1) for card in self.researchers
                if card.effect == effect[0] and self.cards[card.id] >= 1 and set(targets) & set(card.targets)]


class Economy:
    """The amounts of one game from its start or its last reset."""

    def __init__(self, world, opened=()):
        self.world = world
        self.opened = {world.industries[0].id, *opened}
        self.amount = Counter({industry.generators[0].id: 1 for industry in world.industries})
        self.earned = Counter()
        self.spent = Counter()
        self.trades = Counter()
        self.reached = Counter()

    def snapshot(self):
        other = copy(self)
        vars(other).update({name: copy(value) for name, value in vars(self).items() if name != "world"})
        return other

    def equip(self, collection, rank, ease):
        """Takes over the rank and the strength of the researchers."""
        self.rank = rank
        self.rate, self.discount, self.ferries = {}, {}, {}
        for industry in self.world.industries:
            self.discount[industry.id] = math.prod(collection.powers(cast.DISCOUNT, industry.id))
            trade_power = max(collection.powers(cast.TRADE, industry.goods.id), default=1)
            self.ferries[industry.id] = industry.ferries * max(1, trade_power**4 * ease)
            payout = math.prod(collection.powers(cast.PAYOUT, industry.id))
            for tier, generator in enumerate(industry.generators):
                speed = sum(collection.powers(cast.MANAGER, generator.id) + collection.powers(cast.SPEED, industry.id))
                self.rate[generator.id] = (tuning.TIER_OUTPUT[tier] * payout * max(speed, 1) * ease
                                           / (tuning.TIER_SECONDS[tier] * industry.slowness))

    def industries(self):
        return [industry for industry in self.world.industries if industry.id in self.opened]

    def crew_rate(self):
        return 1 + sum(self.ferries[industry.id] * self.trades[industry.goods.id] for industry in self.industries())

    def wait(self, seconds):
        """Like the game, runs the last generator first, so that its output works for the whole span."""
        self.add("comrade", self.crew_rate() * seconds)
        for industry in self.industries():
            chain = [industry.goods, *industry.generators]
            for product, generator in reversed(list(zip(chain, chain[1:]))):
                self.add(product.id, self.amount[generator.id] * self.rate[generator.id] * seconds)

    def play(self, seconds):
        for _ in range(seconds // STEP_SECONDS):
            self.shop()
            self.wait(STEP_SECONDS)

    def shop(self):
        for before, industry in zip(self.world.industries, self.world.industries[1:]):
            if (industry.id not in self.opened and industry.rank <= self.rank
                    and self.amount[before.goods.id] >= industry.price):
                self.pay(before.goods.id, industry.price)
                self.opened.add(industry.id)
        crew = self.amount["comrade"] / len(self.opened)
        for industry in self.industries():
            goods = industry.goods.id
            while (price := tuning.TRADE_FIRST_COST * tuning.TRADE_COST_GROWTH ** self.trades[goods]) \
                    <= self.amount[goods] and self.trades[goods] < tuning.TRADE_LEVELS:
                self.pay(goods, price)
                self.trades[goods] += 1
            self.buy_generators(industry, crew)

    def buy_generators(self, industry, crew):
        """From the last generator down, whatever adds noticeably to those owned."""
        chain = industry.generators
        for tier in range(1, len(chain)):
            if chain[tier].rank <= self.rank and self.amount[chain[tier - 1].id] >= tuning.TIER_UNLOCK[tier]:
                self.reached[industry.id] = max(self.reached[industry.id], tier)
        for tier in range(self.reached[industry.id], -1, -1):
            costs = {industry.goods.id: max(1, tuning.TIER_GOODS_COST[tier] / self.discount[industry.id])}
            if tier:
                costs[chain[tier - 1].id] = max(1, tuning.TIER_PREVIOUS_COST[tier] / self.discount[industry.id])
            count = min(crew // tuning.TIER_CREW_COST[tier],
                        *(self.amount[resource] * (0.6 if tier else 1) // cost for resource, cost in costs.items()))
            if count > self.amount[chain[tier].id] * 0.02:
                crew -= count * tuning.TIER_CREW_COST[tier]
                for resource, cost in {**costs, "comrade": tuning.TIER_CREW_COST[tier]}.items():
                    self.pay(resource, cost * count)
                self.add(chain[tier].id, count)

    def objectives(self):
        """The objective levels reached, over all generators."""
        limit = tuning.OBJECTIVE_LIMITS[self.rank - 1] if self.rank <= len(tuning.OBJECTIVE_LIMITS) else math.inf
        return sum(min(limit, int(math.log10(max(self.amount[generator.id], 1))))
                   for generator in self.world.generators)

    def add(self, resource, amount):
        self.amount[resource] += amount
        self.earned[resource] += amount

    def pay(self, resource, amount):
        self.amount[resource] -= amount
        self.spent[resource] += amount
