#pragma once

#include "platform/account/GooglePlayWrapper.h"
#include "platform/account/IPlatformAccount.h"

namespace Tovrik {

class IPlayFabWrapper;

/// The recovery identity: a backend account that is linked to it can be found again from any device.
/// Each login and link spends a fresh authorisation code, and a login never makes an account.
class GooglePlayIdentitySource final : public IPlatformAccountIdentitySource {
public:
    GooglePlayIdentitySource(std::shared_ptr<IPlayFabWrapper> playFab,
                             std::shared_ptr<IPlayGamesClient> playGames);

    std::string_view ExtensionId() const override { return "Platforms.GooglePlayPlatformAccount"; }
    const ReactiveProperty<bool>& IsLinked() const override { return isLinked; }
    const std::shared_ptr<GooglePlayWrapper>& GooglePlay() const { return googlePlay; }

    /// Every failure is reported as Unknown; its cause is only logged.
    PlayFabTask<LoginResult> LoginAsync(CancellationToken token);
    PlayFabTask<Unit> LinkAccountAsync(bool force);
    PlayFabTask<Unit> UnlinkAccountAsync();
    /// Signs in first if need be.
    PlayFabTask<std::string> GetServerAuthCodeAsync();

    void UpdateLinkedInfo(const std::optional<UserAccountInfo>& accountInfo);

    /// A login in progress ends as cancelled.
    void Dispose() { disposed = true; }

private:
    bool ShouldStop(const CancellationToken& token) const
    {
        return disposed || token.IsCancellationRequested();
    }

    QelLogger& logger = QelLogger::GetLogger<GooglePlayIdentitySource>();
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<GooglePlayWrapper> googlePlay;
    ReactiveProperty<bool> isLinked;
    bool disposed = false;
};

} // namespace Tovrik
