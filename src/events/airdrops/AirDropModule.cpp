/*
 * Binds one shared drop service and a view model per injection, and registers the components that
 * show the plane, the ad offer and the crate.
 */
#include "events/airdrops/AirDropModule.h"

#include "events/airdrops/AirDropService.h"
#include "events/airdrops/AirDropViewModel.h"
#include "events/airdrops/views/AirDropViews.h"

namespace Tovrik {

void BindAirDropModule(Container& container)
{
    container.Singleton<AirDropService>();
    container.PerInjection<AirDropViewModel>();
}

void RegisterAirDropComponents()
{
    RegisterComponents<AirDropView, AirDropAdWatchView, AirDropPlaneView, AirDropCrateAnimation>();
}

} // namespace Tovrik
