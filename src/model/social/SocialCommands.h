#pragma once

#include "engine/Handle.h"

#include <functional>

namespace Tovrik {

class SceneObject;

/// Opens the hub that shows the maker's other games.
struct SpawnCrossPromoHubCommand {};

/// Opens the screen from which the player invites friends. Both members may be left out.
struct ShowReferralDialogueCommand {
    Handle<SceneObject> RewardParticlesStartTransform;
    std::function<void()> OnComplete;
};

} // namespace Tovrik
