#pragma once

#include "platform/backend/PlayFabModels.h"
#include "runtime/Format.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/TypeName.h"

namespace Tovrik {

/// One way of proving who the player is.
class IPlatformAccountIdentitySource {
public:
    virtual ~IPlatformAccountIdentitySource() = default;

    /// Stored in the preferences to remember the way that last worked, so it must never change.
    virtual std::string_view ExtensionId() const = 0;
    /// Whether the backend account is linked to this source, as last known.
    virtual const ReactiveProperty<bool>& IsLinked() const = 0;
};
using IdentitySourcePtr = std::shared_ptr<IPlatformAccountIdentitySource>;

struct UnknownPlatformAccountException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Tells the game who the player is on the backend. The account outlives a reboot, and so do the
/// callbacks that it holds: pass those that use `this` through `Lifetime::Guard`. Any may be left out.
class IPlatformAccount {
public:
    virtual ~IPlatformAccount() = default;

    /// Whether the latest attempt succeeded.
    virtual bool IsLoggedIn() const = 0;
    /// Null before the first success; a failure never clears it.
    virtual std::shared_ptr<LoginResult> LastLoginResult() const = 0;

    /// Emits once, as soon as the account is logged in, which may be at once.
    virtual Observable<LoginResult> OnLogin() const = 0;
    /// Emits once, as soon as the latest attempt is a failure, which may be at once.
    virtual Observable<Unit> OnLogout() const = 0;

    /// Starts the automatic sign-in, or joins the attempt that is running.
    virtual void Login(ResultCallback<LoginResult> onSuccess, PlayFabErrorCallback onError) = 0;
    /// Signs in to whichever account `source` is linked to: a restore.
    virtual PlayFabTask<LoginResult> LoginAsync(IdentitySourcePtr source, CancellationToken token = {}) = 0;

    /// With `force` the source is taken from any other account that it is linked to.
    virtual void LinkAccountRecoveryOption(IdentitySourcePtr source, bool force,
                                           std::function<void()> onSuccess, PlayFabErrorCallback onError) = 0;
    virtual void UnLinkAccountRecoveryOption(IdentitySourcePtr source, std::function<void()> onSuccess,
                                             PlayFabErrorCallback onError) = 0;

    virtual std::vector<IdentitySourcePtr> IdentitySources() const = 0;

    /// After this no attempt goes on, and no callback is called.
    virtual void Dispose() = 0;

    /// The identity source of type T; throws UnknownPlatformAccountException when there is none.
    template <class T>
    std::shared_ptr<T> GetExtension() const
    {
        for (const IdentitySourcePtr& source : IdentitySources()) {
            if (auto wanted = std::dynamic_pointer_cast<T>(source))
                return wanted;
        }
        throw UnknownPlatformAccountException(
            Format("Unable to find instance of IPlatformAccount for type [{0}]", TypeName(typeid(T))));
    }
};

} // namespace Tovrik
