/*
 * Collects each activated mission from construction until Take hands the list over and ends the
 * subscription.
 */
#include "analytics/publisher/EarlyMissionActivations.h"

#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

EarlyMissionActivations::EarlyMissionActivations()
{
    MessageBroker::Default()
        ->Receive<MissionActivatedEvent>()
        .Subscribe([this](const MissionActivatedEvent& event) { missions.push_back(event.Mission); })
        .AddTo(lifetime);
}

std::vector<std::shared_ptr<MissionModel>> EarlyMissionActivations::Take()
{
    // Ends the listening first; a second call returns an empty list.
    lifetime.Dispose();
    return std::exchange(missions, {});
}

} // namespace Tovrik
