/*
 * Hands the component types of the debug screens and the cheat keys to the component registry, and
 * passes the container on to the debug web routes; neither function keeps state of its own.
 */
#include "debug/DebugModule.h"

#include "debug/views/CheatKeys.h"
#include "debug/views/HacksPresenter.h"
#include "debug/views/HacksSubScreens.h"
#include "debug/webserver/DebwickRoutes.h"

namespace Tovrik {

void RegisterDebugComponents()
{
    RegisterComponents<CheatKeys, HacksPresenter, HacksItemView, HacksButtonView, FPSDisplay, RandomThing>();
    RegisterComponents<AbTestModal, AbTestGroupHackView, AbTestGroupItemHackView, DevLeaderboardHacksPopup,
                       HardResetPresenter, ImportExportPresenter, DebwickBehaviour>();
}

void BindDebugModule(Container& container)
{
    DebwickRoutesManager::Bind(container);
}

} // namespace Tovrik
