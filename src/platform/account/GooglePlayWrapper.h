/*
 * Wraps a shared IPlayGamesClient: sign-in and auth codes come back as awaited results, while the
 * remaining calls are forwarded to the client directly.
 */
#pragma once

#include "core/extensions/TaskResult.h"
#include "core/logging/QelLogger.h"
#include "platform/account/IPlayGamesClient.h"

namespace Tovrik {

/// The game's adapter over the game-services client: it configures it and turns its answers into results.
class GooglePlayWrapper {
public:
    // The error is a plain runtime_error with a text; GooglePlayIdentitySource maps it to a
    // PlayFab error code.
    template <class T>
    using Result = TaskResult<T, std::runtime_error>;

    explicit GooglePlayWrapper(std::shared_ptr<IPlayGamesClient> client);

    Task<Result<Unit>> AuthenticateAsync(bool silent);
    bool IsAuthenticated() const { return client->IsAuthenticated(); }
    Task<Result<std::string>> GetServerAuthCodeAsync();
    void SignOut() { client->SignOut(); }

    // The outcome arrives through onResult, not as a Result.
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> onResult)
    {
        client->ReportProgress(achievementId, progress, std::move(onResult));
    }

private:
    QelLogger& logger = QelLogger::GetLogger<GooglePlayWrapper>();
    std::shared_ptr<IPlayGamesClient> client;
};

} // namespace Tovrik
