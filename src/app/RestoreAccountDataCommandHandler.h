#pragma once

#include "core/ICommandHandler.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Task.h"

namespace Tovrik {

class IPlatformAccount;
class ISaveService;
class UniverseModel;

/// Changes over to another account, and leaves nothing of the present game that could be written over that
/// account's: no further save, no local save, and no game parked for the length of an event.
class RestoreAccountDataCommandHandler final : public ICommandHandler<RestoreAccountDataCommand> {
public:
    RestoreAccountDataCommandHandler(std::shared_ptr<ISaveService> saveService,
                                     std::shared_ptr<IPlatformAccount> platformAccount,
                                     std::shared_ptr<UniverseModel> universe);

    void Handle(const RestoreAccountDataCommand& cmd) override;

private:
    Task<> Restore(RestoreAccountDataCommand cmd);
    void OnLoginSuccess(std::function<void()> onSuccess);

    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<IPlatformAccount> platformAccount;
    std::shared_ptr<UniverseModel> universe;
    Lifetime lifetime;
};

} // namespace Tovrik
