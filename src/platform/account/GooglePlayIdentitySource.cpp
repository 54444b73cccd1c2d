/*
 * Turns a Google Play sign-in into a PlayFab login or link, and can undo the link. Login and link
 * both obtain a code from GetServerAuthCodeAsync and hand it to PlayFab. The shared state is
 * isLinked: a successful link or unlink sets it, and AndroidAccountImpl overwrites it through
 * UpdateLinkedInfo after each successful login.
 */
#include "platform/account/GooglePlayIdentitySource.h"

#include "platform/backend/IPlayFabWrapper.h"

namespace Tovrik {

GooglePlayIdentitySource::GooglePlayIdentitySource(std::shared_ptr<IPlayFabWrapper> playFab,
                                                   std::shared_ptr<IPlayGamesClient> playGames)
    : playFab(std::move(playFab)), googlePlay(std::make_shared<GooglePlayWrapper>(std::move(playGames)))
{}

PlayFabTask<LoginResult> GooglePlayIdentitySource::LoginAsync(CancellationToken token)
{
    const auto signIn = co_await googlePlay->AuthenticateAsync(false);
    // The token is not passed to the calls, so it is checked after each of them. A cancellation
    // does not interrupt the step in progress; the step's result is dropped, even a successful
    // login, and Cancelled takes precedence over a failure.
    if (ShouldStop(token))
        co_return TaskResultStatus::Cancelled;
    if (signIn.Failed()) {
        logger.Info("Google Play Authentication failed [{0}]", signIn.Exception().what());
        co_return ToException(PlayFabErrorCode::Unknown);
    }

    logger.Debug("Google Play login successful, getting server auth code...");
    const auto code = co_await GetServerAuthCodeAsync();
    if (ShouldStop(token))
        co_return TaskResultStatus::Cancelled;
    if (code.Failed()) {
        logger.Info("Get Server Auth failed [{0}]", code.Exception().what());
        co_return ToException(PlayFabErrorCode::Unknown);
    }

    logger.Trace("Received server auth code, authenticating with PlayFab...");
    const auto request = playFab->LoginWithGoogleAccountAsync(code.Result(), false);
    const auto login = co_await request;
    if (ShouldStop(token))
        co_return TaskResultStatus::Cancelled;
    if (login.Failed()) {
        logger.Info("Login with Google Play failed [{0}]", login.Exception().what());
        co_return ToException(PlayFabErrorCode::Unknown);
    }

    logger.Debug("Google Play PlayFab authentication successful.");
    co_return login;
}

PlayFabTask<std::string> GooglePlayIdentitySource::GetServerAuthCodeAsync()
{
    // LoginAsync has just signed in when it calls this, but LinkAccountAsync comes here directly
    // and may have no sign-in yet.
    if (!googlePlay->IsAuthenticated()) {
        logger.Trace("Need to authenticate before getting server code.  Doing so now...");
        const auto signIn = co_await googlePlay->AuthenticateAsync(false);
        if (signIn.Failed())
            co_return ToException(PlayFabErrorCode::NotAuthenticated, signIn.Exception().what());
    }

    const auto code = co_await googlePlay->GetServerAuthCodeAsync();
    // Both failures in this method become NotAuthenticated: LinkAccountAsync passes that on, while
    // LoginAsync logs it and reports Unknown.
    if (code.Failed())
        co_return ToException(PlayFabErrorCode::NotAuthenticated, code.Exception().what());
    co_return code.Result();
}

PlayFabTask<Unit> GooglePlayIdentitySource::LinkAccountAsync(bool force)
{
    logger.Trace("Linking Google Play Account with PlayFab...");
    const auto code = co_await GetServerAuthCodeAsync();
    if (!code.Succeeded())
        co_return WithoutValue(code);

    const auto request = playFab->LinkGoogleAccountAsync(code.Result(), force);
    const auto link = co_await request;
    if (link.Succeeded())
        isLinked.Set(true);
    co_return WithoutValue(link);
}

PlayFabTask<Unit> GooglePlayIdentitySource::UnlinkAccountAsync()
{
    logger.Debug("Unlinking GooglePlay from PlayFab account...");
    const auto request = playFab->UnlinkGoogleAccountAsync();
    const auto unlink = co_await request;
    // An account without an identity is what was asked for: the answer to an earlier unlink was lost.
    const bool hadNone =
        unlink.Failed() && unlink.Exception().Error.Error == PlayFabErrorCode::AccountNotLinked;
    // Signing out waits for the backend's answer. After any other failure the account still counts
    // as linked, and the Google Play sign-in is kept.
    if (unlink.Succeeded() || hadNone) {
        googlePlay->SignOut();
        isLinked.Set(false);
    }
    // Returning the unlink result here would report AccountNotLinked to the caller as a failure.
    if (hadNone) {
        logger.Warning("The account had no identity left to unlink.");
        co_return Unit();
    }
    co_return WithoutValue(unlink);
}

void GooglePlayIdentitySource::UpdateLinkedInfo(const std::optional<UserAccountInfo>& accountInfo)
{
    // Missing account info counts as not linked, just like info without GoogleInfo.
    // AndroidAccountImpl relies on this value when it decides whether to attempt a link.
    isLinked.Set(accountInfo && accountInfo->GoogleInfo);
}

} // namespace Tovrik
