#pragma once

#include "platform/account/IPlayGamesClient.h"
#include "standins/signin/RecoveryCode.h"

namespace Tovrik {

/// Stands in for the platform's game services. The player's identity is a recovery code, which the
/// backend exchanges for one-time authorisation codes. Until one is chosen every sign-in is declined,
/// without a dialog. The code and the achievements' progress are kept in the preferences.
class RecoveryCodeSignIn final : public IPlayGamesClient {
public:
    explicit RecoveryCodeSignIn(std::string backendUrl);

    std::optional<RecoveryCode> Identity() const;
    void ChooseIdentity(const RecoveryCode& code);
    /// Goes by this code for now, without storing it; nothing returns to the stored one.
    void TryIdentity(std::optional<RecoveryCode> code) { onTrial = std::move(code); }

    /// The highest percentage reported so far.
    double Progress(const std::string& achievementId) const;

    /// There is nothing to configure.
    void Activate(const PlayGamesConfiguration&) override {}
    Task<PlayGamesSignIn> Authenticate(bool silent) override;
    bool IsAuthenticated() const override { return Identity().has_value(); }
    /// Forgets the code.
    void SignOut() override;
    Task<std::string> GetAnotherServerAuthCode(bool reauthenticateIfNeeded) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> onResult) override;

private:
    std::string backendUrl;
    std::optional<RecoveryCode> onTrial;
};

} // namespace Tovrik
