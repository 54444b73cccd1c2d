"""The numbers that set the pace. Everything else is derived from them."""

# The player whom the missions are cut for: a few short visits a day.
VISIT_GAP_HOURS = 6
VISIT_SECONDS = 240

# The ranks of the town, after those written by hand, that are still done at a sitting, with their minutes.
TOWN_SITTINGS = {5: 12, 6: 20}
# How many visits a later rank should take, as (rank, visits) with straight lines between.
TOWN_VISITS = [(7, 1), (9, 1), (13, 2), (18, 3), (30, 5), (45, 7), (60, 9)]
# A voyage opens with ranks of this many seconds of play; each later rank takes one visit.
VOYAGE_OPENING_SECONDS = [90, 180, 300]

# Missions ask for what the forecast reaches when its researchers are only this share as strong, as
# (rank, share). Lower it where real players fall behind, as tovrik-sim measures them (docs/content.md); the
# amounts grow so fast that a small cut saves little time. A voyage's ease is low from rank 5, where its player
# fell behind by a visit or two a rank.
TOWN_EASE = [(5, 0.6), (20, 0.5), (60, 0.4)]
VOYAGE_EASE = [(3, 0.35), (4, 0.6), (5, 0.3), (20, 0.2)]

# Missions to claim at a rank of the town, as (rank, missions), and how many more are on offer.
TOWN_MISSIONS = [(5, 5), (20, 7), (60, 10)]
SPARE_MISSIONS = 2

# The generators of an industry, first to last. An industry's `slowness` stretches the cycles.
TIER_SECONDS = [2, 4, 8, 16, 32, 64, 128]
TIER_OUTPUT = [4, 2, 3, 10, 1_000, 1e8, 1e18]
TIER_GOODS_COST = [10, 100, 5_000, 1e6, 1e10, 1e16, 1e25]
TIER_PREVIOUS_COST = [0, 5, 20, 100, 500, 2_500, 10_000]
TIER_CREW_COST = [1, 2, 5, 10, 20, 50, 100]
# How many of the generator before must be owned.
TIER_UNLOCK = [0, 10, 50, 250, 1_000, 5_000, 25_000]

TRADE_FIRST_COST = 500
TRADE_COST_GROWTH = 5
TRADE_LEVELS = 200

OBJECTIVE_SCIENCE = 2
OBJECTIVE_LIMITS = [2, 4, 5, 6, 8, 10, 12, 15, 18, 21]

# By rarity: the level-ups, the science for the first, its growth, and the science for a surplus card.
LEVELS = {
    "Common": (20, 20, 1.5, 5),
    "Rare": (15, 80, 1.7, 25),
    "Epic": (12, 250, 1.8, 100),
    "Event": (10, 400, 1.8, 200),
    "Supreme": (10, 1_000, 2.0, 1_000),
    "LteCommon": (15, 20, 1.5, 5),
    "LteRare": (12, 60, 1.7, 25),
}

FREE_CAPSULE_HOURS = 4
FREE_CAPSULE_STOCK = 2

# The ranks of the town at which features open.
AIR_DROP_RANK = 4
EVENT_RANK = 6
OPERATIONS_RANK = 7


def science_scale(rank):
    """How much more science the rewards of a rank hold than those of the first."""
    return round(1.08 ** (rank - 1) + 0.1 * (rank - 1), 1)


def card_scale(rank):
    return 1 + (rank // 10) / 4


def trophy_scale(rank):
    return 1 + (rank - 1) / 4


def along(curve, rank):
    """The value of a curve of (rank, value) points, level beyond its ends."""
    for (low, start), (high, end) in zip(curve, curve[1:]):
        if rank <= high:
            return start + (end - start) * max(rank - low, 0) / (high - low)
    return curve[-1][1]
