/*
 * Turns a capsule's drop rates into an ordered list of card piles. Roll runs the chain: rates
 * become totals per rarity, totals become numbers of piles trimmed to a budget, those are filled
 * with cards, each pile is dealt to a researcher, and the result is sorted for the reveal. The
 * steps hand plain values on and only read the game and balance models. They share one random
 * generator, so the order of the draws affects the outcome.
 */
#include "rewards/capsules/CardDropRoller.h"

#include "core/RandomExtensions.h"
#include "core/logging/QelLogger.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "runtime/Rounding.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr int FEWEST_STACKS_AFTER_TRIMMING = 2;

// One pile for having any cards at all, plus one for each threshold reached in the rarity's own
// column of the table. With thresholds 10, 30 and 0, a total of 35 gives 1 + 2 = 3 piles, as a
// threshold of 0 is ignored. A total of zero or less gives no pile.
CardDropStack StackOf(int total, const GachaStackSplitCollection& splits,
                      int GachaStackSplitModel::*threshold)
{
    const auto reached = std::ranges::count_if(splits, [&](const GachaStackSplitModel& row) {
        return row.*threshold > 0 && total >= row.*threshold;
    });
    return {(total > 0 ? 1 : 0) + static_cast<int>(reached), total};
}

// The lower the value, the earlier the reveal. Size counts as well as rarity: 30 commons (30) come
// before 4 rares (40), but 500 commons come after 1 epic (100). The product is taken in 64 bits
// because a large supreme pile times 100'000 would not fit an int.
std::int64_t WeightedCardDropSortRules(const CardDrop& drop)
{
    const std::int64_t pile = drop.Quantity;
    switch (drop.Card->Rarity) {
    case Rarity::Common:
    case Rarity::LteCommon: return pile;
    case Rarity::Rare:
    case Rarity::LteRare: return pile * 10;
    case Rarity::Epic: return pile * 100;
    case Rarity::Supreme: return pile * 100'000;
    default: return 0;
    }
}

float DrawWeight(const ResearcherModel& researcher, const ResearcherRankCostModel& costs,
                 const GachaLootTableModel& lootTable)
{
    const std::int64_t maxCards = costs.TotalQuantityCost();
    const std::int64_t spent = costs.QuantityCost(0, researcher.Level.Value());
    const std::int64_t weight =
        maxCards + lootTable.ChanceMultiplier * (maxCards - spent + researcher.Quantity.Value());
    // The weight is kept from going negative, and a divider of zero or less counts as 1, so the
    // division is always defined.
    return static_cast<float>(std::max<std::int64_t>(weight, 0)) /
           static_cast<float>(std::max(lootTable.WeightDivider, 1));
}

// Merges surplus piles into the first `count` ones, going round in turn: {8, 5, 3, 2} folded to 3
// gives {10, 5, 3}. No card is lost unless count is 0, which gives an empty result and must not
// reach the modulo.
std::vector<int> Fold(const std::vector<int>& piles, std::size_t count)
{
    std::vector<int> folded(count);
    for (std::size_t index = 0; count > 0 && index < piles.size(); ++index)
        folded[index % count] += piles[index];
    return folded;
}

} // namespace

std::vector<CardDrop> CardDropRoller::Roll(const GachaLootTableModel& lootTable, const CardDropRates& rates,
                                           int budget)
{
    std::vector<CardDrop> drops =
        GenerateCardDrops(lootTable, RollCardDropQuantities(CalculateCardDropStacks(rates, budget)));
    SortCardDrops(drops);
    return drops;
}

CardDropStacks CardDropRoller::CalculateCardDropStacks(const CardDropRates& rates, int budget)
{
    const int supreme = RollTotal(rates.Supreme);
    const int epic = RollTotal(rates.Epic);
    const int rare = RollTotal(rates.Rare);
    const int lteRare = RollTotal(rates.LteRare);
    // Commons are what the rarer cards leave over. Guaranteed cards can exceed the total: 10 cards
    // with 1 supreme, 3 epics and 8 rares leave -2, which StackOf turns into no piles.
    const int common =
        balance.IsEvergreen ? Saturate<int>(std::int64_t{rates.TotalCards} - supreme - epic - rare) : 0;
    // With an event's balance the remainder goes to the event's commons instead, and only the
    // event's rares are taken off.
    const int lteCommon = balance.IsEvergreen ? 0 : rates.TotalCards - lteRare;

    const GachaStackSplitCollection& splits = *balance.GachaStackSplit;
    CardDropStacks stacks{.TotalCards = rates.TotalCards,
                          .Supreme = StackOf(supreme, splits, &GachaStackSplitModel::Supreme),
                          .Epic = StackOf(epic, splits, &GachaStackSplitModel::Epic),
                          .Rare = StackOf(rare, splits, &GachaStackSplitModel::Rare),
                          .Common = StackOf(common, splits, &GachaStackSplitModel::Common),
                          .LteRare = StackOf(lteRare, splits, &GachaStackSplitModel::LteRare),
                          .LteCommon = StackOf(lteCommon, splits, &GachaStackSplitModel::LteCommon)};
    TrimStacks(stacks, budget);
    return stacks;
}

int CardDropRoller::RollTotal(const CardDropRate& rate)
{
    // The chance adds one card at most: a guaranteed 2 with a chance of 0.3 gives 3 cards in 30%
    // of the rolls and 2 otherwise.
    return SaturatingAdd(rate.GuaranteedQuantity, RollDiceToWinOneCard(rate.Chance) ? 1 : 0);
}

bool CardDropRoller::RollDiceToWinOneCard(float chance)
{
    // Certain and impossible outcomes are settled without a draw, so they do not advance the
    // generator.
    return chance > 0 && (chance >= 1 || random.GetFloat() < chance);
}

// Takes away one pile at a time, from a randomly picked rarity, until the budget is met or nothing
// is left to trim. With 5 common, 3 rare and 1 epic pile and a budget of 7, two piles go, all from
// common and rare.
void CardDropRoller::TrimStacks(CardDropStacks& stacks, int budget)
{
    int& common = stacks.Common.NumberOfStacks;
    int& rare = stacks.Rare.NumberOfStacks;
    int& epic = stacks.Epic.NumberOfStacks;
    int& supreme = stacks.Supreme.NumberOfStacks;
    int& lteRare = stacks.LteRare.NumberOfStacks;
    int& lteCommon = stacks.LteCommon.NumberOfStacks;

    std::vector<int*> candidates{&common, &rare, &epic, &supreme, &lteRare, &lteCommon};
    // The town's rarities and an event's each have the whole budget to themselves.
    while (common + rare + epic + supreme > budget || lteRare + lteCommon > budget) {
        // Checked again on every pass, as the last decrement may have brought a rarity down to the
        // minimum. Each pass either removes a pile or returns, so the loop ends.
        std::erase_if(candidates, [](const int* count) { return *count <= FEWEST_STACKS_AFTER_TRIMMING; });
        if (candidates.empty())
            return;
        // Only the number of piles shrinks, not the sum of cards, so the same cards end up in
        // fewer piles. The index needs GetInt to exclude its upper bound.
        --*candidates.at(static_cast<std::size_t>(random.GetInt(0, static_cast<int>(candidates.size()))));
    }
}

CardDropQuantities CardDropRoller::RollCardDropQuantities(const CardDropStacks& stacks)
{
    CardDropQuantities quantities;
    quantities.Supreme = RollPiles(stacks.Supreme);
    quantities.Epic = RollPiles(stacks.Epic);
    quantities.Rare = RollPiles(stacks.Rare);
    quantities.Common = RollPiles(stacks.Common);
    quantities.LteRare = RollPiles(stacks.LteRare);
    quantities.LteCommon = RollPiles(stacks.LteCommon);
    return quantities;
}

std::vector<int> CardDropRoller::RollPiles(const CardDropStack& stack)
{
    if (stack.NumberOfStacks == 0)
        return {};
    std::vector<int> piles = random.FillSlots(stack.NumberOfStacks, stack.SumOfQuantityInAllStacks);
    // Empty piles are dropped so that no researcher is dealt zero cards; the result can therefore
    // hold fewer piles than the stack asked for.
    std::erase_if(piles, [](int pile) { return pile <= 0; });
    std::ranges::sort(piles, std::greater());
    return piles;
}

std::vector<CardDrop> CardDropRoller::GenerateCardDrops(const GachaLootTableModel& lootTable,
                                                        const CardDropQuantities& quantities)
{
    // The order of dealing settles ties later, because the sort is stable: 10 commons and 1 rare
    // both weigh 10, and the commons are revealed first.
    std::vector<CardDrop> drops;
    DealPiles(lootTable, Rarity::Common, quantities.Common, drops);
    DealPiles(lootTable, Rarity::Rare, quantities.Rare, drops);
    DealPiles(lootTable, Rarity::Epic, quantities.Epic, drops);
    DealPiles(lootTable, Rarity::Supreme, quantities.Supreme, drops);
    DealPiles(lootTable, Rarity::LteCommon, quantities.LteCommon, drops);
    DealPiles(lootTable, Rarity::LteRare, quantities.LteRare, drops);
    return drops;
}

std::vector<std::shared_ptr<ResearcherModel>> CardDropRoller::CandidatesOf(Rarity rarity) const
{
    std::vector<std::shared_ptr<ResearcherModel>> candidates;
    for (const auto& researcher : *gameModel.ResearcherCollection)
        if (researcher->Rarity == rarity && researcher->PlayerRankUnlock <= gameModel.Rank.Value()->Rank)
            candidates.push_back(researcher);

    // The same supreme researcher never comes twice in a row, unless there is no other.
    if (rarity == Rarity::Supreme && candidates.size() > 1)
        std::erase_if(candidates,
                      [&](const auto& card) { return card->Id == gameModel.LastEarnedSupremeId; });
    return candidates;
}

// Takes the piles by value because they may be replaced by a folded copy.
void CardDropRoller::DealPiles(const GachaLootTableModel& lootTable, Rarity rarity, std::vector<int> piles,
                               std::vector<CardDrop>& drops)
{
    // Leaving early also means that a rarity without cards needs no entry in the rank costs.
    if (piles.empty())
        return;
    const ResearcherRankCostModel& costs = *balance.ResearcherRankCosts->Get(rarity);
    std::vector<std::shared_ptr<ResearcherModel>> candidates = CandidatesOf(rarity);

    if (candidates.size() < piles.size()) {
        QelLogger::GetLogger<CardDropRoller>().Warning(
            "Unable to find enough cards for rarity [{0}], rank [{1}].  Wanted: [{2}], Found: [{3}]",
            EnumName(rarity), gameModel.Rank.Value()->Rank, piles.size(), candidates.size());
        // From here on there are at least as many candidates as piles, so the loop never draws
        // from an empty list. With no candidates the piles fold to nothing and the rarity is
        // skipped.
        piles = Fold(piles, candidates.size());
    }

    for (const int pile : piles) {
        const std::shared_ptr<ResearcherModel> card = RandomExtensions::Random(
            candidates, [&](const auto& candidate) { return DrawWeight(*candidate, costs, lootTable); },
            random);
        // Removing the drawn researcher is what keeps a second pile from reaching them. `card` is
        // a copy, so it stays intact while the vector shifts its elements.
        std::erase(candidates, card);
        drops.push_back({card, pile});
    }
}

void CardDropRoller::SortCardDrops(std::vector<CardDrop>& drops)
{
    std::ranges::stable_sort(drops, {}, WeightedCardDropSortRules);
}

} // namespace Tovrik
