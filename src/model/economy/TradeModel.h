#pragma once

#include "core/MappedCollection.h"
#include "model/economy/ResourceModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tovrik {

/// Exchanges one resource for permanent levels, each of which adds to the primary generator's count.
/// The cost grows geometrically with the level, the reward linearly.
class TradeModel {
public:
    TradeModel(std::shared_ptr<ResourceModel> resource, double costExponent, double costMultiplier,
               double comradeAdd, int maxLevel);

    /// The resource paid, which is also the trade's key.
    std::shared_ptr<ResourceModel> Resource;
    int CurrentLevel = 0;
    int MaxLevel;
    /// Raised by researchers, who set it again at every start.
    double CompoundRewardMultiplier = 1;

    /// The reward of one level before the multiplier.
    double ComradeAdd() const { return comradeAdd; }
    /// The price of going from `level` to the next.
    double GetTradeCostAtUpgradeLevel(int level) const;
    double GetComradeRewardAtUpgradeLevel(int level) const;
    double GetComradeRewardAtCurrentLevel() const { return GetComradeRewardAtUpgradeLevel(CurrentLevel); }
    /// How many of the remaining levels this amount pays for.
    int CalculateAffordableAmount(double resourcesAvailable) const;

    /// The strongest researcher alone counts, with the fourth power of their multiplier. Taking one
    /// back leaves what the others give, which is also what a restart would compute.
    void AddRewardMultiplier(double multiplier);
    void RemoveRewardMultiplier(double multiplier);

    /// The same trade at level 0 and without researchers.
    std::shared_ptr<TradeModel> Clone() const;

private:
    double costExponent;
    double costMultiplier;
    double comradeAdd;
    std::vector<double> rewardMultipliers;
};

class TradeCollection final
    : public MappedCollection<std::shared_ptr<ResourceModel>, std::shared_ptr<TradeModel>> {
public:
    std::shared_ptr<ResourceModel> GetKey(const std::shared_ptr<TradeModel>& trade) const override
    {
        return trade->Resource;
    }
};

/// Buys one level of a trade, or as many as the player can pay for.
struct TradeCommand {
    std::shared_ptr<Tovrik::TradeModel> TradeModel;
    bool MaximumTrades = false;
    /// Runs only when something was bought.
    std::function<void()> OnTradeComplete;
};

} // namespace Tovrik
