/*
 * Activates the Play Games client and converts its replies into TaskResult values, so that callers
 * test for failure instead of catching exceptions.
 */
#include "platform/account/GooglePlayWrapper.h"

namespace Tovrik {

GooglePlayWrapper::GooglePlayWrapper(std::shared_ptr<IPlayGamesClient> playGames)
    : client(std::move(playGames))
{
    // Done in the constructor so that the client is configured before any other method here can
    // use it; the client must therefore not be null. Its debug log is on only while this logger's
    // level is below Info.
    client->Activate({.OAuthScopes = {"profile"},
                      .RequestServerAuthCode = true,
                      .DebugLogEnabled = logger.CurrentLevel() < LogLevel::Info});
}

Task<GooglePlayWrapper::Result<Unit>> GooglePlayWrapper::AuthenticateAsync(bool silent)
{
    const PlayGamesSignIn signIn = co_await client->Authenticate(silent);
    logger.Trace("Authenticate result success=[{0}], error=[{1}]", signIn.Success, signIn.Error);
    // The errors of both routines are their results, not thrown.
    if (!signIn.Success)
        co_return std::runtime_error(signIn.Error); // NOLINT(bugprone-throw-keyword-missing)
    co_return Unit();
}

Task<GooglePlayWrapper::Result<std::string>> GooglePlayWrapper::GetServerAuthCodeAsync()
{
    const std::string code = co_await client->GetAnotherServerAuthCode(true);
    // An empty code is treated as a failure. The log notes that a code arrived, not the code
    // itself.
    if (code.empty()) {
        logger.Error("AuthCode is null or empty.");
        // NOLINTNEXTLINE(bugprone-throw-keyword-missing)
        co_return std::runtime_error("Failed to get Server AuthCode AuthTokenError");
    }
    logger.Trace("Received a server auth code.");
    co_return code;
}

} // namespace Tovrik
