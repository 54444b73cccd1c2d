/*
 * Ties the lifecycle commands to their handlers; only bindings are recorded here, so no handler is
 * built yet.
 */
#include "app/LifecycleModule.h"

#include "app/ConnectionLostPopup.h"
#include "app/HardReset.h"
#include "app/RebootCommandHandler.h"
#include "app/RestoreAccountDataCommandHandler.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindLifecycleModule(Container& container)
{
    container.Singleton<ICommandHandler<RebootCommand>, RebootCommandHandler>();
    container.Singleton<ICommandHandler<RestoreAccountDataCommand>, RestoreAccountDataCommandHandler>();
    // Two bindings of one interface stand side by side, since `HardResetCommandHandler` takes a
    // vector of `IHardResetExtension`. A further store to wipe needs its own line here.
    container.PerInjection<IHardResetExtension, HardResetPreferences>();
    container.PerInjection<IHardResetExtension, HardResetPlayFab>();
    container.Singleton<ICommandHandler<HardResetCommand>, HardResetCommandHandler>();
    container.Singleton<ICommandHandler<HardResetConfirmCommand>, HardResetConfirmCommandHandler>();
    container.Singleton<IConnectionLostPopup, ConnectionLostPopup>();
    container.Singleton<PlayFabOnlineController>();
}

} // namespace Tovrik
