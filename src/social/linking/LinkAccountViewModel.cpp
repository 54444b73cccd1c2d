/*
 * Carries out linking, unlinking, restoring and overwriting for one identity source, looked up
 * once in the constructor. The usual path is ChooseIdentity and then LinkAccount; if that fails
 * with the already-linked flag, the caller can go on to RestoreDataAccount or
 * OverwriteWithLocalAccount. LinkAccount and the overwrite share Link, and the chooser is told to
 * keep the identity once a link or restore succeeds. Callbacks pass through lifetime, so Dispose
 * cuts them off, apart from the success of a restore.
 */
#include "social/linking/LinkAccountViewModel.h"

#include "data/save/ISaveService.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/account/IIdentityChooser.h"

namespace Tovrik {
namespace {

// These four codes count as a conflict that the player can settle; any other code gives false and
// is treated as a plain failure.
bool IsAlreadyLinked(PlayFabErrorCode code)
{
    using enum PlayFabErrorCode;
    return code == LinkedAccountAlreadyClaimed || code == LinkedDeviceAlreadyClaimed ||
           code == DeviceAlreadyLinked || code == LinkedIdentifierAlreadyClaimed;
}

} // namespace

LinkAccountViewModel::LinkAccountViewModel(
    std::shared_ptr<IPlatformAccount> account, std::shared_ptr<IIdentityChooser> chooser,
    std::shared_ptr<ICommandHandler<RestoreAccountDataCommand>> restoreAccountCommandHandler,
    std::shared_ptr<ICommandHandler<RebootCommand>> rebootCommand, std::shared_ptr<ISaveService> saveService)
    : account(std::move(account)), chooser(std::move(chooser)),
      restoreAccountCommandHandler(std::move(restoreAccountCommandHandler)),
      rebootCommand(std::move(rebootCommand)), saveService(std::move(saveService))
{
    DetermineExtension();
}

void LinkAccountViewModel::DetermineExtension()
{
    try {
        monitoredIdentitySource = account->GetExtension<GooglePlayIdentitySource>();
    } catch (const UnknownPlatformAccountException&) {
        // The source stays null, so Enabled() returns false and CurrentlyLinked is left unbound.
        return;
    }
    monitoredIdentitySource->IsLinked().BindTo(CurrentlyLinked).AddTo(lifetime);
}

void LinkAccountViewModel::ChooseIdentity(Action onChosen)
{
    chooser->Choose(lifetime.Guard(std::move(onChosen)));
}

void LinkAccountViewModel::DiscardIdentity()
{
    chooser->Discard();
}

void LinkAccountViewModel::LinkAccount(Action onSuccess, LinkErrorAction onError)
{
    Link(false, std::move(onSuccess), std::move(onError));
}

void LinkAccountViewModel::UnlinkAccount(Action onSuccess, Action onError)
{
    account->UnLinkAccountRecoveryOption(monitoredIdentitySource, lifetime.Guard(std::move(onSuccess)),
                                         lifetime.Guard([onError](const PlayFabError&) { onError(); }));
}

// Nothing is saved after a restore, so the reboot must come even if this view model is gone by then.
void LinkAccountViewModel::RestoreDataAccount(LinkErrorAction onError)
{
    // Holds its own pointers instead of this and is left unguarded, while the error callback below
    // is guarded.
    const auto forcedAccountLinkFinished = [chooser = chooser, reboot = rebootCommand] {
        chooser->Keep();
        reboot->Handle({RebootFlags::Hard});
    };
    RestoreAccountDataCommand restore;
    restore.OnSuccess = forcedAccountLinkFinished;
    restore.OnError = OnLinkError(std::move(onError));
    restore.PlatformAccountIdentitySource = monitoredIdentitySource;
    restoreAccountCommandHandler->Handle(restore);
}

void LinkAccountViewModel::OverwriteWithLocalAccount(Action onSuccess, LinkErrorAction onError)
{
    // onSuccess waits for two steps, the forced link and then the save. If the link fails, onError
    // runs and no save is started.
    Link(
        true, [this, onSuccess] { saveService->Save(lifetime.Guard(onSuccess), SaveLocation::All); },
        std::move(onError));
}

void LinkAccountViewModel::Link(bool force, Action onLinked, LinkErrorAction onError)
{
    const auto keep = [this, onLinked] {
        // Keep comes before onLinked, which may start further work such as the save after an
        // overwrite.
        chooser->Keep();
        onLinked();
    };
    account->LinkAccountRecoveryOption(monitoredIdentitySource, force, lifetime.Guard(keep),
                                       OnLinkError(std::move(onError)));
}

std::function<void(const PlayFabError&)> LinkAccountViewModel::OnLinkError(LinkErrorAction onError)
{
    return lifetime.Guard([onError](const PlayFabError& error) { onError(IsAlreadyLinked(error.Error)); });
}

void LinkAccountViewModel::Dispose()
{
    // Callbacks are cut off first, so that nothing the discard sets off can reach the caller.
    lifetime.Dispose();
    DiscardIdentity();
}

} // namespace Tovrik
