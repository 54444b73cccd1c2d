#pragma once

#include "model/events/LteModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tovrik {

/// Parks the running game and makes another one the active game, which the next start then builds.
struct SetLteCommand {
    /// An event, or `LteModel::Evergreen()`.
    std::shared_ptr<LteModel> Lte;
    /// Saves locally first.
    bool Save = false;
    /// Reboots into the new game, under its splash.
    bool Reboot = false;
};

/// Opens the milestones and the leaderboard of an event.
struct ShowLteRewardsCommand {
    /// Without one, the monitored event, if there is one.
    std::shared_ptr<LteModel> Lte;
};

/// Grants and celebrates what an event has earned. A researcher reward names a rarity here.
struct LteRewardsCommand {
    std::vector<RewardModel> MilestoneRewardModels;
    std::optional<RewardModel> LeaderboardRewardModel;
    std::shared_ptr<Tovrik::LteModel> LteModel;
    Tovrik::BracketPlacementData BracketPlacementData;
    /// Gets what was granted, before `Handle` returns.
    std::function<void(const std::vector<RewardModel>&)> OnComplete;
};

} // namespace Tovrik
