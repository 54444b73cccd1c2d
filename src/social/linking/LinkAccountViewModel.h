#pragma once

#include "core/ICommandHandler.h"
#include "runtime/ReactiveProperty.h"

#include <functional>
#include <memory>

namespace Tovrik {

class IIdentityChooser;
class IPlatformAccount;
class IPlatformAccountIdentitySource;
class ISaveService;
struct PlayFabError;
struct RebootCommand;
struct RestoreAccountDataCommand;

/// Links the player's account to a recovery identity, and settles which game stays when that identity
/// already leads to another account. A request that is cancelled drops its callbacks without calling any.
class LinkAccountViewModel {
public:
    using Action = std::function<void()>;
    using LinkErrorAction = std::function<void(bool alreadyLinked)>;

    LinkAccountViewModel(
        std::shared_ptr<IPlatformAccount> account, std::shared_ptr<IIdentityChooser> chooser,
        std::shared_ptr<ICommandHandler<RestoreAccountDataCommand>> restoreAccountCommandHandler,
        std::shared_ptr<ICommandHandler<RebootCommand>> rebootCommand,
        std::shared_ptr<ISaveService> saveService);

    /// False on a platform without a recovery identity.
    bool Enabled() const { return monitoredIdentitySource != nullptr; }

    /// Asks which identity to link. It is stored only once a link or a restore has worked.
    void ChooseIdentity(Action onChosen);
    void DiscardIdentity();

    void LinkAccount(Action onSuccess, LinkErrorAction onError);
    void UnlinkAccount(Action onSuccess, Action onError);
    /// Goes over to the identity's account. Success ends in a hard reboot.
    void RestoreDataAccount(LinkErrorAction onError);
    /// Takes the identity from its account, and saves this game to the cloud.
    void OverwriteWithLocalAccount(Action onSuccess, LinkErrorAction onError);
    void Dispose();

    ReactiveProperty<bool> CurrentlyLinked;

private:
    void DetermineExtension();
    void Link(bool force, Action onLinked, LinkErrorAction onError);
    std::function<void(const PlayFabError&)> OnLinkError(LinkErrorAction onError);

    std::shared_ptr<IPlatformAccount> account;
    std::shared_ptr<IIdentityChooser> chooser;
    std::shared_ptr<ICommandHandler<RestoreAccountDataCommand>> restoreAccountCommandHandler;
    std::shared_ptr<ICommandHandler<RebootCommand>> rebootCommand;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<IPlatformAccountIdentitySource> monitoredIdentitySource;
    Lifetime lifetime;
};

} // namespace Tovrik
