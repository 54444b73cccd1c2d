#pragma once

#include "engine/Handle.h"
#include "model/rewards/RewardModel.h"

#include <vector>

namespace Tovrik {

class SceneObject;

/// Flies a burst of icons to the counter of each reward. It grants nothing.
struct CreateResourceParticlesCommand {
    std::vector<RewardModel> ResourceRewards;
    std::vector<RewardModel> VirtualCurrencyRewards;
    /// Where the icons appear; the middle of the screen if there is none.
    Handle<SceneObject> StartTarget;
};

} // namespace Tovrik
