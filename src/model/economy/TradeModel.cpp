/*
 * Works out what trade levels cost and yield, and how many levels an amount buys.
 * `CalculateAffordableAmount` inverts the sum of the rising prices from `CurrentLevel` on. Rewards
 * scale with `CompoundRewardMultiplier`, which the add and remove methods keep in step with the
 * stored list.
 */
#include "model/economy/TradeModel.h"

#include <cmath>

namespace Tovrik {

namespace {

double FourthPower(double value)
{
    return (value * value) * (value * value);
}

} // namespace

TradeModel::TradeModel(std::shared_ptr<ResourceModel> resource, double costExponent, double costMultiplier,
                       double comradeAdd, int maxLevel)
    : Resource(std::move(resource)), MaxLevel(maxLevel), costExponent(costExponent),
      costMultiplier(costMultiplier), comradeAdd(comradeAdd)
{}

double TradeModel::GetTradeCostAtUpgradeLevel(int level) const
{
    // Balances are tuned to an exponent of single precision.
    return std::pow(static_cast<double>(static_cast<float>(costExponent)), level) * costMultiplier;
}

double TradeModel::GetComradeRewardAtUpgradeLevel(int level) const
{
    return comradeAdd * level * CompoundRewardMultiplier;
}

// Solves a geometric sum for its number of terms. With exponent 2, a next cost of 10 and 70
// available, log(1 + 7) / log(2) gives 3 levels, costing 10 + 20 + 40. Exponent 1 needs its own
// branch, as log(1) is 0.
int TradeModel::CalculateAffordableAmount(double resourcesAvailable) const
{
    const double nextCost = costMultiplier * std::pow(costExponent, CurrentLevel);
    const double levels =
        costExponent == 1
            ? resourcesAvailable / nextCost
            : std::log(1 - (1 - costExponent) * resourcesAvailable / nextCost) / std::log(costExponent);
    const double remaining = static_cast<double>(MaxLevel) - CurrentLevel;
    // Limiting to the remaining levels before the cast keeps a huge result within `int`; the cast
    // drops a partly paid level.
    return static_cast<int>(std::min(levels > 0 ? levels : 0, remaining));
}

void TradeModel::AddRewardMultiplier(double multiplier)
{
    rewardMultipliers.push_back(multiplier);
    CompoundRewardMultiplier = std::max(CompoundRewardMultiplier, FourthPower(multiplier));
}

void TradeModel::RemoveRewardMultiplier(double multiplier)
{
    const auto found = std::ranges::find(rewardMultipliers, multiplier);
    if (found == rewardMultipliers.end())
        return;
    rewardMultipliers.erase(found);
    // A maximum cannot be undone, so it is rebuilt from 1: after 2 and 3 it is 81, and removing 3
    // leaves 16.
    CompoundRewardMultiplier = 1;
    for (double remaining : rewardMultipliers)
        CompoundRewardMultiplier = std::max(CompoundRewardMultiplier, FourthPower(remaining));
}

std::shared_ptr<TradeModel> TradeModel::Clone() const
{
    return std::make_shared<TradeModel>(Resource, costExponent, costMultiplier, comradeAdd, MaxLevel);
}

} // namespace Tovrik
