#pragma once

#include "platform/account/PlatformAccount.h"

namespace Tovrik {

class AndroidDeviceIdIdentitySource;
class GooglePlayIdentitySource;
class IPlatformAccountDataProvider;
class IPlayFabWrapper;
class IPlayGamesClient;

/// Decides how to sign in. It tries the way that worked last time; failing that the recovery identity,
/// then a device id left by an earlier version, and last this device's own id, which makes a new account
/// if it must. Whichever account the player ends up in, this device is linked to it.
class AndroidAccountImpl final : public IPlatformAccountImpl {
public:
    /// The way of signing in that last worked: present once this device has signed in.
    static constexpr const char* LAST_METHOD_KEY = "_PA_PlatformKey";

    /// `currentDeviceId` comes from `LoadDeviceId`.
    AndroidAccountImpl(std::shared_ptr<IPlatformAccountDataProvider> dataProvider,
                       std::shared_ptr<IPlayFabWrapper> playFab, std::shared_ptr<IPlayGamesClient> playGames,
                       std::string currentDeviceId);

    PlayFabTask<LoginResult> LoginAsync(CancellationToken token) override;

    // Only the recovery identity can be restored from, linked and unlinked.
    PlayFabTask<LoginResult> LoginWithIdentitySourceAsync(IdentitySourcePtr source,
                                                          CancellationToken token) override;
    PlayFabTask<Unit> LinkIdentitySourceAsync(IdentitySourcePtr source, bool force) override;
    PlayFabTask<Unit> UnlinkIdentitySourceAsync(IdentitySourcePtr source) override;

    std::vector<IdentitySourcePtr> IdentitySources() const override;
    Observable<Unit> SessionEnded() const override;
    void Dispose() override;

private:
    PlayFabTask<LoginResult> RepeatLastLoginAsync(std::string method, CancellationToken token);
    PlayFabTask<LoginResult> FirstTimeLoginAsync(CancellationToken token);
    PlayFabTask<LoginResult> LegacyLoginAsync(CancellationToken token);
    /// After a success, notes whether the account has a recovery identity and relinks this device if asked
    /// to.
    PlayFabTask<LoginResult> Settle(PlayFabTask<LoginResult> login, bool relinkDevice);
    Task<> UpdateLinkedDeviceId();
    void UpdateLastLoggedInPlatform(const IPlatformAccountIdentitySource& source);
    void SavePreferences();
    /// The device id that was last linked to the account.
    std::string GetDeviceId() const;

    QelLogger& logger = QelLogger::GetLogger<AndroidAccountImpl>();
    std::shared_ptr<IPlatformAccountDataProvider> dataProvider;
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::string currentDeviceId;
    std::shared_ptr<AndroidDeviceIdIdentitySource> device;
    std::shared_ptr<GooglePlayIdentitySource> googlePlay;
};

} // namespace Tovrik
