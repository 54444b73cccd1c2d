/*
 * Answers sign-in calls from a recovery code, which is either on trial in memory or stored in the
 * preferences. Being authenticated means no more than having such a code; the backend is asked
 * only when an authorisation code is wanted.
 */
#include "standins/signin/RecoveryCodeSignIn.h"

#include "engine/Http.h"
#include "engine/Preferences.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr const char* IDENTITY_KEY = "signIn.recoveryCode";
constexpr const char* ACHIEVEMENT_KEY_PREFIX = "signIn.achievement.";
constexpr float TIMEOUT_SECONDS = 10;

std::string ReadAuthCode(const HttpResponse& response)
{
    // A body that is not JSON, or lacks the code, gives the same empty string as having no
    // identity.
    try {
        return nlohmann::json::parse(response.Body).at("data").at("ServerAuthCode").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

} // namespace

RecoveryCodeSignIn::RecoveryCodeSignIn(std::string url) : backendUrl(std::move(url))
{
    // The request path starts with a slash, so "host//" is cut to "host" to avoid doubling it.
    while (backendUrl.ends_with('/'))
        backendUrl.pop_back();
}

std::optional<RecoveryCode> RecoveryCodeSignIn::Identity() const
{
    // The trial code hides the stored one. Stored text that fails its check counts as no identity.
    return onTrial ? onTrial : RecoveryCode::Parse(Preferences::GetString(IDENTITY_KEY));
}

void RecoveryCodeSignIn::ChooseIdentity(const RecoveryCode& code)
{
    // Saving comes last, so if it throws, the trial is already over and the new code is set.
    Preferences::SetString(IDENTITY_KEY, code.Text());
    onTrial.reset();
    Preferences::Save();
}

void RecoveryCodeSignIn::SignOut()
{
    onTrial.reset();
    // Achievement progress has its own keys, not tied to a code, and outlasts the sign-out.
    Preferences::DeleteKey(IDENTITY_KEY);
    // A full disk must not keep the player from hearing that the unlink has worked.
    Guarded(Preferences::Save);
}

Task<PlayGamesSignIn> RecoveryCodeSignIn::Authenticate(bool)
{
    if (IsAuthenticated())
        return Task<PlayGamesSignIn>::FromResult({.Success = true});
    return Task<PlayGamesSignIn>::FromResult({.Error = "No recovery code has been chosen"});
}

Task<std::string> RecoveryCodeSignIn::GetAnotherServerAuthCode(bool)
{
    const auto identity = Identity();
    if (!identity)
        return Task<std::string>::FromResult("");

    const HttpRequest request{.Method = "POST",
                              .Url = backendUrl + "/SignIn/GetAuthCode",
                              .Headers = {{"Content-Type", "application/json"}},
                              .Body = nlohmann::json{{"RecoveryCode", identity->Text()}}.dump(),
                              .TimeoutSeconds = TIMEOUT_SECONDS};
    return Task<std::string>::From(Http::Request(request).Select(ReadAuthCode));
}

double RecoveryCodeSignIn::Progress(const std::string& achievementId) const
{
    return Preferences::GetFloat(ACHIEVEMENT_KEY_PREFIX + achievementId);
}

void RecoveryCodeSignIn::ReportProgress(const std::string& achievementId, double progress,
                                        std::function<void(bool)> onResult)
{
    // Stored progress never falls: after 60, a report of 40 is accepted but changes nothing, and
    // 150 is kept as 100. Without an identity nothing is stored and the callback hears false.
    const bool accepted = IsAuthenticated();
    if (accepted && progress > Progress(achievementId))
        Preferences::SetFloat(ACHIEVEMENT_KEY_PREFIX + achievementId,
                              static_cast<float>(std::min(progress, 100.0)));
    if (onResult)
        onResult(accepted);
}

} // namespace Tovrik
