/*
 * Signs in to PlayFab with an Android device id and links this device to the account it reaches.
 * LoginAsync calls LinkAccountAsync itself when the id used is not the current one, and
 * AndroidAccountImpl also calls it directly. A successful link is what sets isLinked, while
 * Dispose reaches a running login through the disposal token.
 */
#include "platform/account/AndroidDeviceIdIdentitySource.h"

#include "engine/Preferences.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/backend/IPlayFabWrapper.h"

namespace Tovrik {

AndroidDeviceIdIdentitySource::AndroidDeviceIdIdentitySource(std::shared_ptr<IPlayFabWrapper> playFab,
                                                             std::string currentDeviceId)
    : playFab(std::move(playFab)), currentDeviceId(std::move(currentDeviceId))
{}

PlayFabTask<LoginResult> AndroidDeviceIdIdentitySource::LoginAsync(std::string deviceId, bool createAccount,
                                                                   CancellationToken token)
{
    // The backend call takes a single token, so the caller's cancellation and Dispose are merged
    // into one.
    const CancellationToken eitherStops(Task<>::From(token.Cancelled().Merge(disposal.Token().Cancelled())));
    const auto login = co_await playFab->LoginWithAndroidDeviceIdAsync(deviceId, createAccount, eitherStops);
    // Signing in with id A on a device whose id is B links B by force. The login is returned as it
    // is even if that link fails.
    if (login.Succeeded() && deviceId != currentDeviceId)
        co_await LinkAccountAsync(currentDeviceId, true);
    co_return login;
}

PlayFabTask<Unit> AndroidDeviceIdIdentitySource::LinkAccountAsync(std::string deviceId, bool force)
{
    logger.Trace("Linking Android device id to PlayFab account...");
    const auto request = playFab->LinkAndroidDeviceIdAsync(deviceId, force);
    const auto link = co_await request;
    if (link.Succeeded()) {
        logger.Trace("Android device id successfully linked to PlayFab account.");
        Preferences::SetString(PreferencesAccountDataProvider::KEY, currentDeviceId);
        isLinked.Set(true);
    } else if (link.Failed()) {
        const PlayFabError& error = link.Exception().Error;
        logger.Error("Unable to link Android device id, [{error}]: [{message}]",
                     Named("error", error.ToString()), Named("message", error.ErrorMessage));
    }
    co_return WithoutValue(link);
}

} // namespace Tovrik
