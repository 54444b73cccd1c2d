/*
 * Walks through a chain of sign-in attempts until one reaches an account, then brings the
 * preferences into step with it. LoginAsync first repeats the method stored under LAST_METHOD_KEY;
 * without one, or after a failure, it runs FirstTimeLoginAsync, which tries Google Play, the
 * legacy device id and then the current id. Every attempt passes through Settle, which refreshes
 * the Google Play link state and may relink this device. Two stored values steer the next start:
 * the method that last worked and the device id last linked.
 */
#include "platform/account/AndroidAccountImpl.h"

#include "core/extensions/Text.h"
#include "engine/Preferences.h"
#include "platform/account/AndroidDeviceIdIdentitySource.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/backend/IPlayFabWrapper.h"

namespace Tovrik {
namespace {

constexpr const char* LINKED_DEVICE_KEY = "_PA_DeviceId_V2";

} // namespace

// The device source is built from the member currentDeviceId, because the parameter has been moved
// from by then. This relies on the header declaring currentDeviceId before device.
AndroidAccountImpl::AndroidAccountImpl(std::shared_ptr<IPlatformAccountDataProvider> dataProvider,
                                       std::shared_ptr<IPlayFabWrapper> playFab,
                                       std::shared_ptr<IPlayGamesClient> playGames, std::string deviceId)
    : dataProvider(std::move(dataProvider)), playFab(playFab), currentDeviceId(std::move(deviceId)),
      device(std::make_shared<AndroidDeviceIdIdentitySource>(playFab, currentDeviceId)),
      googlePlay(std::make_shared<GooglePlayIdentitySource>(playFab, std::move(playGames)))
{}

PlayFabTask<LoginResult> AndroidAccountImpl::LoginAsync(CancellationToken token)
{
    const std::string lastMethod = Preferences::GetString(LAST_METHOD_KEY);
    const bool wasPreviousLoginDetected = !Trim(lastMethod).empty();
    if (wasPreviousLoginDetected) {
        logger.Info("Previous Platform Detected Attempting to login using {0}", lastMethod);
        const auto repeated = co_await RepeatLastLoginAsync(lastMethod, token);
        if (repeated.Succeeded())
            co_return repeated;
    }

    // Also reached when the repeat failed, so a remembered method that no longer works cannot end
    // the sign-in by itself.
    const auto login = co_await FirstTimeLoginAsync(token);
    // Typically true when Google Play failed on a first start and a device id signed in instead.
    // IsLinked is up to date because Settle has just set it from this login. The outcome of the
    // link does not alter the login that is returned.
    if (login.Succeeded() && !wasPreviousLoginDetected && !googlePlay->IsLinked().Value() &&
        !dataProvider->LegacyHasPreviouslyAttemptedLinking()) {
        // Never by force: the identity's login may have failed by accident, and it may be all that leads
        // to the player's real account.
        const auto link = co_await googlePlay->LinkAccountAsync(false);
        if (link.Succeeded())
            UpdateLastLoggedInPlatform(*googlePlay);
    }
    co_return login;
}

PlayFabTask<LoginResult> AndroidAccountImpl::RepeatLastLoginAsync(std::string method, CancellationToken token)
{
    const std::string storedDeviceId = GetDeviceId();
    // With stored id A and current id B this is true, and a successful login below links B. With
    // nothing stored, GetDeviceId returns B itself and no relink is asked for.
    const bool deviceChanged = storedDeviceId != currentDeviceId;

    if (method == googlePlay->ExtensionId()) {
        logger.Info("Attempting to login with googleplay");
        co_return co_await Settle(googlePlay->LoginAsync(token), deviceChanged);
    }
    if (method != device->ExtensionId())
        co_return ToException(PlayFabErrorCode::InvalidPlatform);

    logger.Info("Attempting to login with android device id");
    // The false forbids creating an account: an id that the backend does not know has to fail
    // here, so that the legacy id and Google Play are still tried before a new account is made.
    const auto stored = co_await Settle(device->LoginAsync(storedDeviceId, false, token), deviceChanged);
    if (stored.Succeeded())
        co_return stored;

    const auto legacy = co_await LegacyLoginAsync(token);
    if (legacy.Succeeded())
        logger.Info("Login with legacy legacy android device id successfull linking current device id");
    co_return legacy;
}

PlayFabTask<LoginResult> AndroidAccountImpl::FirstTimeLoginAsync(CancellationToken token)
{
    auto login = co_await LoginWithIdentitySourceAsync(googlePlay, token);
    if (login.Succeeded())
        co_return login;

    login = co_await LegacyLoginAsync(token);
    if (!login.Succeeded()) {
        logger.Info("Attempting to login with current android device id");
        // The only attempt that may create an account, hence the last one. It uses this device's
        // own id, so there is nothing to relink.
        login = co_await Settle(device->LoginAsync(currentDeviceId, true, token), false);
    }
    // Covers the legacy id too; a Google Play login has already been recorded by
    // LoginWithIdentitySourceAsync.
    if (login.Succeeded())
        UpdateLastLoggedInPlatform(*device);
    co_return login;
}

PlayFabTask<LoginResult> AndroidAccountImpl::LegacyLoginAsync(CancellationToken token)
{
    logger.Info("Attempting to login with legacy android device id");
    const std::string legacyDeviceId = dataProvider->GetLegacyAndroidDeviceId();
    // Without a legacy id, or with one equal to the current id, no request is sent; the failure
    // lets the caller go on.
    if (legacyDeviceId.empty() || legacyDeviceId == currentDeviceId)
        co_return ToException(PlayFabErrorCode::AccountNotFound);
    co_return co_await Settle(device->LoginAsync(legacyDeviceId, false, token), true);
}

PlayFabTask<LoginResult> AndroidAccountImpl::LoginWithIdentitySourceAsync(IdentitySourcePtr source,
                                                                          CancellationToken token)
{
    const auto identity = std::dynamic_pointer_cast<GooglePlayIdentitySource>(source);
    if (!identity)
        co_return ToException(PlayFabErrorCode::InvalidPlatform);

    // Asks for a relink without comparing ids, since the account found through Google Play may not
    // know this device yet.
    const auto login = co_await Settle(identity->LoginAsync(token), true);
    if (login.Succeeded())
        UpdateLastLoggedInPlatform(*googlePlay);
    co_return login;
}

PlayFabTask<Unit> AndroidAccountImpl::LinkIdentitySourceAsync(IdentitySourcePtr source, bool force)
{
    if (const auto identity = std::dynamic_pointer_cast<GooglePlayIdentitySource>(source))
        return identity->LinkAccountAsync(force);
    return PlayFabTask<Unit>::FromResult(
        ToException(PlayFabErrorCode::InvalidPlatform, "Unsupported platform unable to link account"));
}

PlayFabTask<Unit> AndroidAccountImpl::UnlinkIdentitySourceAsync(IdentitySourcePtr source)
{
    if (const auto identity = std::dynamic_pointer_cast<GooglePlayIdentitySource>(source))
        return identity->UnlinkAccountAsync();
    return PlayFabTask<Unit>::FromResult(
        ToException(PlayFabErrorCode::InvalidPlatform,
                    "Unsupported unlinked of platform recovery option from the account"));
}

std::vector<IdentitySourcePtr> AndroidAccountImpl::IdentitySources() const
{
    return {googlePlay, device};
}

Observable<Unit> AndroidAccountImpl::SessionEnded() const
{
    return playFab->SessionEnded();
}

void AndroidAccountImpl::Dispose()
{
    device->Dispose();
    googlePlay->Dispose();
}

PlayFabTask<LoginResult> AndroidAccountImpl::Settle(PlayFabTask<LoginResult> login, bool relinkDevice)
{
    const auto result = co_await login;
    if (result.Succeeded()) {
        // Has to happen before LoginAsync reads IsLinked to decide on a link. A relink that fails
        // afterwards leaves the result a success, as the player is signed in either way.
        googlePlay->UpdateLinkedInfo(result.Result().InfoResultPayload.AccountInfo);
        if (relinkDevice)
            co_await UpdateLinkedDeviceId();
    }
    co_return result;
}

Task<> AndroidAccountImpl::UpdateLinkedDeviceId()
{
    logger.Info("Linking device id to account");
    const auto link = co_await device->LinkAccountAsync(currentDeviceId, true);
    // Until the link is made, the stored ids are the only way back into this account.
    if (!link.Succeeded())
        co_return;
    // Has to follow the link: LinkAccountAsync writes the current id under the legacy key when it
    // succeeds, and this removes that entry too. One save then carries both changes.
    dataProvider->ClearLegacyAndroidDeviceId();
    Preferences::SetString(LINKED_DEVICE_KEY, currentDeviceId);
    SavePreferences();
}

void AndroidAccountImpl::UpdateLastLoggedInPlatform(const IPlatformAccountIdentitySource& source)
{
    Preferences::SetString(LAST_METHOD_KEY, source.ExtensionId());
    SavePreferences();
}

void AndroidAccountImpl::SavePreferences()
{
    // The player is signed in even if the disk is full; the change goes out with the next save.
    try {
        Preferences::Save();
    } catch (const PreferencesError& error) {
        logger.Exception(error);
    }
}

std::string AndroidAccountImpl::GetDeviceId() const
{
    const std::string stored = Preferences::GetString(LINKED_DEVICE_KEY);
    // Trim serves only the test for blankness; a stored id is returned exactly as it was read.
    return Trim(stored).empty() ? currentDeviceId : stored;
}

} // namespace Tovrik
