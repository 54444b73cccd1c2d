#pragma once

#include <memory>
#include <vector>

namespace Tovrik {

class GeneratorModel;
struct MissionModel;

/// Moves the player up one rank.
struct PrestigeCommand {
    /// The economy starts over, as it does in the evergreen game.
    bool ResetProgress = false;
};

/// Asks the player whether to rank up in the evergreen game.
struct RankUpConfirmCommand {};

/// Shows the rewards that a rank-up would sweep away, and offers to collect them first.
struct ShowRankUpWarningCommand {
    std::vector<std::shared_ptr<GeneratorModel>> ClaimableObjectiveGens;
    std::vector<std::shared_ptr<MissionModel>> ClaimableGachaMissions;
};

} // namespace Tovrik
