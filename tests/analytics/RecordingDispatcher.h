#pragma once

#include "analytics/sdk/AzureEventDispatcher.h"

namespace Tovrik {

/// Takes the hub's place, and keeps the three sets of fields apart.
struct RecordingDispatcher final : IEventDispatcher {
    struct Event {
        std::string Type;
        AnalyticsFields Own;
        AnalyticsFields Game;
        AnalyticsFields Sdk;
    };

    void AddEvent(const std::string& type, const AnalyticsFields& own, const AnalyticsFields& game,
                  const AnalyticsFields& sdk) override
    {
        Events.push_back({type, own, game, sdk});
    }
    void Update(float) override {}

    /// Each event since the last call, as its type and the JSON of its own fields.
    std::vector<std::string> Take()
    {
        std::vector<std::string> lines;
        for (const Event& event : std::exchange(Events, {}))
            lines.push_back(event.Type + " " + event.Own.ToJson());
        return lines;
    }

    std::vector<Event> Events;
};

} // namespace Tovrik
