/*
 * Tells the container how to build the services, view models and command handlers for rewards, and
 * registers the view components that go with them. BindRewardsModule and RegisterRewardsComponents
 * each pass on to their researchers counterpart, so a caller needs only these two.
 */
#include "rewards/RewardsModule.h"

#include "rewards/capsules/FreeGachaService.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/capsules/StoreFreeGachaViewModel.h"
#include "rewards/capsules/views/ClaimGachaView.h"
#include "rewards/capsules/views/GachaRewardsInfoView.h"
#include "rewards/capsules/views/OpenGachaModal.h"
#include "rewards/capsules/views/StoreFreeGachaView.h"
#include "rewards/grant/CelebrateRewardHistoryCommandHandler.h"
#include "rewards/grant/ConsumeInventoryCommandHandler.h"
#include "rewards/grant/RewardCommandHandlers.h"
#include "rewards/grant/ShowRewardTrackCommandHandler.h"
#include "rewards/grant/views/RewardTrackModal.h"
#include "rewards/researchers/ResearchersModule.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindRewardsModule(Container& container)
{
    // Has to be shared: the service holds the current free capsule and the session's opening
    // counts, which a second instance would not see.
    container.Singleton<GachaService>();
    // The constructor subscribes to the timer, so two instances would both count down and hand out
    // capsules twice as fast.
    container.Singleton<FreeGachaService>();
    container.PerInjection<StoreFreeGachaViewModel>();
    BindResearchersModule(container);

    container.PerInjection<ICommandHandler<GrantRewardCommand>, GrantRewardCommandHandler>();
    // Bound under an interface of its own instead of ICommandHandler, so whoever needs it has to
    // ask for IGrantAndCelebrateRewardsHandler.
    container.PerInjection<IGrantAndCelebrateRewardsHandler, GrantAndCelebrateRewardsCommandHandler>();
    container.PerInjection<ICommandHandler<RemoveRewardCommand>, RemoveRewardCommandHandler>();
    container
        .PerInjection<ICommandHandler<CreateCardRewardViewsCommand>, CreateCardRewardViewsCommandHandler>();
    container.PerInjection<ICommandHandler<ShowGachaRewardInfoCommand>, ShowGachaRewardInfoCommandHandler>();
    container.PerInjection<ICommandHandler<ShowRewardTrackCommand>, ShowRewardTrackCommandHandler>();
    // A single handler serves every injection, unlike the handlers above, which are made anew for
    // each.
    container
        .Singleton<ICommandHandler<CelebrateRewardHistoryCommand>, CelebrateRewardHistoryCommandHandler>();
    // What is consumed on the backend has to be granted, even if whoever asked for it is gone by then.
    container.Singleton<ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand>,
                        ConsumePlayFabInventoryAndGrantRewardsCommandHandler>();
}

void RegisterRewardsComponents()
{
    RegisterComponents<GachaCardRewardsView, CardRewardView, ClaimGachaView, StoreFreeGachaView>();
    RegisterComponents<OpenGachaModal, CapsuleAnimationView, GachaRewardView, GachaRewardsInfoView>();
    RegisterComponents<RewardTrackModal, RewardNodeView>();
    RegisterResearchersComponents();
}

} // namespace Tovrik
