#include "app/RestoreAccountDataCommandHandler.h"

#include "data/save/ISaveService.h"
#include "model/UniverseModel.h"
#include "model/events/LteModel.h"
#include "platform/account/IPlatformAccount.h"

namespace Tovrik {

RestoreAccountDataCommandHandler::RestoreAccountDataCommandHandler(
    std::shared_ptr<ISaveService> saveService, std::shared_ptr<IPlatformAccount> platformAccount,
    std::shared_ptr<UniverseModel> universe)
    : saveService(std::move(saveService)), platformAccount(std::move(platformAccount)),
      universe(std::move(universe))
{}

void RestoreAccountDataCommandHandler::Handle(const RestoreAccountDataCommand& cmd)
{
    Restore(cmd).AddTo(lifetime);
}

Task<> RestoreAccountDataCommandHandler::Restore(RestoreAccountDataCommand cmd)
{
    // The session changes hands before the sign-in reports, and a save in between would reach the new
    // account.
    const bool wasRebooting = saveService->IsRebooting();
    saveService->SetRebooting(true);
    const auto result = co_await platformAccount->LoginAsync(cmd.PlatformAccountIdentitySource);
    if (!result.Succeeded())
        saveService->SetRebooting(wasRebooting);
    InvokeCallbacks(
        result, [&](const LoginResult&) { OnLoginSuccess(cmd.OnSuccess); }, cmd.OnError);
}

void RestoreAccountDataCommandHandler::OnLoginSuccess(std::function<void()> onSuccess)
{
    saveService->Wipe(true, lifetime.Guard([this, onSuccess] {
        // The next set-up then builds the evergreen game anew, in place of the parked one.
        universe->ActiveLte = LteModel::Evergreen();
        if (onSuccess)
            onSuccess();
    }));
}

} // namespace Tovrik
