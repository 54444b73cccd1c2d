/*
 * Registers the analytics view components and binds the analytics services and data providers as
 * singletons of a container. The component registration takes no container, so it stands apart
 * from the bindings.
 */
#include "analytics/AnalyticsModule.h"

#include "analytics/PelmoraAppsFlyerDataProvider.h"
#include "analytics/PlayFabAnalyticService.h"
#include "analytics/SkAdConversionService.h"
#include "analytics/TovrikDeltaDnaDataProvider.h"
#include "analytics/publisher/EarlyMissionActivations.h"
#include "analytics/publisher/MarvexAnalyticService.h"
#include "analytics/publisher/MarvexCommonFields.h"
#include "analytics/views/NavActionButtonHook.h"
#include "analytics/views/YeltAnalyticsDebugger.h"
#include "runtime/Container.h"

namespace Tovrik {

void RegisterAnalyticsComponents()
{
    RegisterComponents<NavActionButtonHook, YeltAnalyticsDebugger>();
}

void BindAnalyticsModule(Container& container)
{
    container.Singleton<EarlyMissionActivations>();
    container.Singleton<MarvexCommonFields>();
    container.Singleton<MarvexAnalyticService>();
    container.Singleton<PlayFabAnalyticService>();
    container.Singleton<SkAdConversionService>();
    // Bound under the interface, so code that asks for IAppsFlyerDataProvider gets this class
    // without naming it; the DeltaDNA provider below is bound in the same way.
    container.Singleton<IAppsFlyerDataProvider, PelmoraAppsFlyerDataProvider>();
    container.Singleton<DeltaDnaDataProvider, TovrikDeltaDnaDataProvider>();
    container.Singleton<QelDeltaDnaService>();
}

} // namespace Tovrik
