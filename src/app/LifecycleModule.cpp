#include "app/LifecycleModule.h"

#include "app/RebootCommandHandler.h"
#include "app/RestoreAccountDataCommandHandler.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindLifecycleModule(Container& container)
{
    container.Singleton<ICommandHandler<RebootCommand>, RebootCommandHandler>();
    container.Singleton<ICommandHandler<RestoreAccountDataCommand>, RestoreAccountDataCommandHandler>();
}

} // namespace Tovrik
