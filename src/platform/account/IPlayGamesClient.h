#pragma once

#include "runtime/Task.h"

#include <string>
#include <vector>

namespace Tovrik {

struct PlayGamesConfiguration {
    std::vector<std::string> OAuthScopes;
    bool RequestServerAuthCode = false;
    bool DebugLogEnabled = false;
};

struct PlayGamesSignIn {
    bool Success = false;
    std::string Error;
};

/// The platform's game-services client: it knows the player as a person, apart from any device.
class IPlayGamesClient {
public:
    virtual ~IPlayGamesClient() = default;

    virtual void Activate(const PlayGamesConfiguration& configuration) = 0;

    /// Unless `silent`, the client may ask the player.
    virtual Task<PlayGamesSignIn> Authenticate(bool silent) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    /// A code that proves the player's identity to the backend, once. Empty when there is none to be had.
    virtual Task<std::string> GetAnotherServerAuthCode(bool reauthenticateIfNeeded) = 0;

    /// `progress` is a percentage.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> onResult) = 0;
};

} // namespace Tovrik
