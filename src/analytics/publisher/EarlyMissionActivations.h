#pragma once

#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace Tovrik {

struct MissionModel;

/// The missions that take their slots while the game is being wired, before the publisher's extensions
/// listen: a new player's first ones, and those of an event game's first start. It listens from the moment
/// the container makes it, so that they can be reported once the extensions are wired.
class EarlyMissionActivations {
public:
    EarlyMissionActivations();

    /// Those so far, in order. From here on it keeps none.
    std::vector<std::shared_ptr<MissionModel>> Take();
    void Dispose() { lifetime.Dispose(); }

private:
    std::vector<std::shared_ptr<MissionModel>> missions;
    Lifetime lifetime;
};

} // namespace Tovrik
