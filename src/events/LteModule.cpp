#include "events/LteModule.h"

#include "events/ActiveLteExpirationMonitorService.h"
#include "events/LteLoadingScreenService.h"
#include "events/LteStateService.h"
#include "events/SetLteCommandHandler.h"
#include "events/leaderboard/LeaderboardBracketService.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "events/views/BackToEvergreenLteView.h"
#include "events/views/LoadingView.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindLteModule(Container& container)
{
    container.Borrowed<ILteLoadingScreenService>(LteLoadingScreenService::Instance());
    container.Singleton<ILteStateService, LteStateService>();
    container.Singleton<ActiveLteExpirationMonitorService>();
    container.Singleton<PlayFabLeaderboardService>();
    container.Alias<ILeaderboardService, PlayFabLeaderboardService>();
    container.Singleton<LeaderboardBracketService>();

    // A switch outlasts the screen that asked for it.
    container.Singleton<ICommandHandler<SetLteCommand>, SetLteCommandHandler>();
    container.PerInjection<LteToggleViewModel>();
}

void RegisterLteComponents()
{
    RegisterComponents<LoadingView, BackToEvergreenLteView>();
}

} // namespace Tovrik
