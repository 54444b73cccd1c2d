#include "core/CoreModule.h"

#include "core/DateTimeService.h"
#include "core/ITickObservable.h"
#include "core/RandomExtensions.h"
#include "core/TimerService.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindCoreModule(Container& container)
{
    container.PerInjection<IRandomGenerator, EngineRandomGenerator>();
    container.Singleton<ITickObservable, HotTickObservable>();
    container.Singleton<IDateTimeService, DateTimeService>();
    container.Singleton<TimerService>();
}

} // namespace Tovrik
