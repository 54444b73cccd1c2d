/*
 * Tells the container how to build the services, command handlers and view models of limited-time
 * events, and registers the components of their views. The services and the switch command are
 * bound as singletons, the other handlers and the view models per injection. The loading screen
 * service is lent to the container and not made by it.
 */
#include "events/LteModule.h"

#include "events/ActiveLteExpirationMonitorService.h"
#include "events/BottomBarLteViewModel.h"
#include "events/LteLoadingScreenService.h"
#include "events/LteStateService.h"
#include "events/SetLteCommandHandler.h"
#include "events/leaderboard/LeaderboardBracketService.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "events/rewards/LteRewardsCommandHandler.h"
#include "events/rewards/LteRewardsViewModel.h"
#include "events/views/BackToEvergreenLteView.h"
#include "events/views/BottomBarLteView.h"
#include "events/views/LoadingView.h"
#include "events/views/LteDetailsView.h"
#include "events/views/LteRewardListElemView.h"
#include "events/views/LteRewardsSubView.h"
#include "events/views/LteRewardsView.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindLteModule(Container& container)
{
    // The instance comes from a static accessor, outside the container, so the splash fetched
    // before a reboot is still held when the next loading screen wants it.
    container.Borrowed<ILteLoadingScreenService>(LteLoadingScreenService::Instance());
    container.Singleton<ILteStateService, LteStateService>();
    container.Singleton<ActiveLteExpirationMonitorService>();
    container.Singleton<PlayFabLeaderboardService>();
    // The interface resolves to the object bound above. A Singleton binding of its own would
    // create a second service with separate state.
    container.Alias<ILeaderboardService, PlayFabLeaderboardService>();
    container.Singleton<LeaderboardBracketService>();

    // A switch outlasts the screen that asked for it.
    container.Singleton<ICommandHandler<SetLteCommand>, SetLteCommandHandler>();
    container.PerInjection<ICommandHandler<ShowLteRewardsCommand>, ShowLteRewardsCommandHandler>();
    container.PerInjection<ICommandHandler<LteRewardsCommand>, LteRewardsCommandHandler>();
    container
        .PerInjection<ICommandHandler<SetupLteRewardsSubViewCommand>, SetupLteRewardsSubViewCommandHandler>();

    container.PerInjection<LteToggleViewModel>();
    container.PerInjection<BottomBarLteViewModel>();
    container.PerInjection<LteDetailsViewModel>();
    container.PerInjection<LteRewardsViewModel>();
}

// Registration goes by type alone and takes no container, so it stands apart from the bindings
// above.
void RegisterLteComponents()
{
    RegisterComponents<LoadingView, BottomBarLteView, BackToEvergreenLteView, LteDetailsView, LteTimerView,
                       LteRewardsView, LteRewardsSubView, LteRewardListElemView, LeaderboardBracketBadgeView,
                       LeaderboardProgressFillView, TextListElementView>();
}

} // namespace Tovrik
