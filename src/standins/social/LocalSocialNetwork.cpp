/*
 * Initialising finishes at once, with the callback run before Init returns. Events and settings
 * are each appended as one JSON line, whether or not Init has been called.
 */
#include "standins/social/LocalSocialNetwork.h"

#include "engine/Clock.h"

#include <nlohmann/json.hpp>

namespace Tovrik {

void LocalSocialNetwork::Init(std::function<void()> onInitialized)
{
    isInitialized = true;
    if (onInitialized)
        onInitialized();
}

void LocalSocialNetwork::ActivateApp()
{
    file.Append(nlohmann::json{{"event", "app_activated"}, {"time", Clock::UtcNow().ToString()}}.dump());
}

void LocalSocialNetwork::Record(const char* setting, bool enabled) const
{
    file.Append(nlohmann::json{{"setting", setting}, {"enabled", enabled}}.dump());
}

} // namespace Tovrik
