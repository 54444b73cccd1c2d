#pragma once

#include "model/rewards/RewardModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class ResearcherModel;

/// A capsule has been opened and its contents granted.
struct GachaOpenedEvent {
    std::string GachaId;
    std::vector<RewardModel> Rewards;
    Tovrik::RewardOrigin RewardOrigin = Tovrik::RewardOrigin::None;
};

struct FreeGachaOpenedEvent {
    std::string GachaId;
};

struct ResearcherUpgradedEvent {
    std::shared_ptr<ResearcherModel> Researcher;
    double ScienceCost = 0;
};

struct ResearchersAddedEvent {
    std::shared_ptr<Tovrik::ResearcherModel> ResearcherModel;
    /// Cards actually added, which may be none.
    int Quantity = 0;
    /// Cards granted, counting those beyond the last level that became science.
    int QuantityWithoutMaxedAdjustment = 0;
};

} // namespace Tovrik
