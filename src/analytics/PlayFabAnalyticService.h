#pragma once

#include "runtime/Subscription.h"

#include <nlohmann/json_fwd.hpp>

namespace Tovrik {

class IPlayFabWrapper;

/// Writes tutorial steps, unlocks and claims into the player's history on the backend, from the moment it
/// is made. While the player is signed out they are dropped, and a failed write is not repeated.
class PlayFabAnalyticService {
public:
    explicit PlayFabAnalyticService(std::shared_ptr<IPlayFabWrapper> playFab);

    void SendEvent(const std::string& eventName, const nlohmann::ordered_json& body);
    /// Once for each `key` on this installation.
    void SendUniqueEvent(const std::string& key, const std::string& eventName,
                         const nlohmann::ordered_json& body);

    void Dispose() { disposables.Dispose(); }

private:
    std::shared_ptr<IPlayFabWrapper> playFab;
    Lifetime disposables;
};

} // namespace Tovrik
