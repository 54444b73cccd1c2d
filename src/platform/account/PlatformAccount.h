#pragma once

#include "core/logging/QelLogger.h"
#include "platform/account/IPlatformAccount.h"
#include "runtime/Subject.h"

namespace Tovrik {

/// A platform's way of signing in, behind the account.
class IPlatformAccountImpl {
public:
    virtual ~IPlatformAccountImpl() = default;

    /// The automatic sign-in: whichever source works.
    virtual PlayFabTask<LoginResult> LoginAsync(CancellationToken token) = 0;
    virtual PlayFabTask<LoginResult> LoginWithIdentitySourceAsync(IdentitySourcePtr source,
                                                                  CancellationToken token) = 0;
    virtual PlayFabTask<Unit> LinkIdentitySourceAsync(IdentitySourcePtr source, bool force) = 0;
    virtual PlayFabTask<Unit> UnlinkIdentitySourceAsync(IdentitySourcePtr source) = 0;
    virtual std::vector<IdentitySourcePtr> IdentitySources() const = 0;
    /// Emits when the backend has ended the session that the last login opened.
    virtual Observable<Unit> SessionEnded() const = 0;
    virtual void Dispose() = 0;
};

/// Runs one sign-in at a time, lets any number of callers wait for it, and remembers the last that
/// succeeded. Once it has been logged in it stays so: a session that the backend ends is followed by a
/// login, and a failed attempt by another a second later, until one succeeds.
class PlatformAccount final : public IPlatformAccount {
public:
    explicit PlatformAccount(std::shared_ptr<IPlatformAccountImpl> impl);

    bool IsLoggedIn() const override { return outcome.Latest().value_or(nullptr) != nullptr; }
    std::shared_ptr<LoginResult> LastLoginResult() const override { return lastLoginResult; }
    Observable<LoginResult> OnLogin() const override;
    Observable<Unit> OnLogout() const override;

    void Login(ResultCallback<LoginResult> onSuccess, PlayFabErrorCallback onError) override;
    PlayFabTask<LoginResult> LoginAsync(IdentitySourcePtr source, CancellationToken token = {}) override;
    void LinkAccountRecoveryOption(IdentitySourcePtr source, bool force, std::function<void()> onSuccess,
                                   PlayFabErrorCallback onError) override;
    void UnLinkAccountRecoveryOption(IdentitySourcePtr source, std::function<void()> onSuccess,
                                     PlayFabErrorCallback onError) override;
    std::vector<IdentitySourcePtr> IdentitySources() const override { return impl->IdentitySources(); }
    void Dispose() override;

private:
    struct Caller {
        ResultCallback<LoginResult> OnSuccess;
        PlayFabErrorCallback OnError;
    };

    /// Without a source, the automatic sign-in.
    PlayFabTask<LoginResult> Attempt(IdentitySourcePtr source, CancellationToken token);
    void Conclude(const PlayFabResult<LoginResult>& result);
    void Follow(const PlayFabTask<Unit>& task, std::function<void()> onSuccess, PlayFabErrorCallback onError);

    QelLogger& logger = QelLogger::GetLogger<PlatformAccount>();
    std::shared_ptr<IPlatformAccountImpl> impl;
    std::shared_ptr<LoginResult> lastLoginResult;
    /// The latest attempt's result, null if it failed; nothing before the first has ended.
    ReplaySubject<std::shared_ptr<LoginResult>> outcome;
    std::vector<Caller> waiting;
    bool loggingIn = false;
    Subscription retry;
    Lifetime lifetime;
};

} // namespace Tovrik
