/*
 * Binds the player's season, the season pass and the reward track in the container, and registers
 * the components that their views are made of. The three services are singletons behind
 * interfaces, so the view models that use them work on shared state, while the view models
 * themselves are bound per injection.
 */
#include "events/SeasonModule.h"

#include "core/IDateTimeService.h"
#include "core/TimerService.h"
#include "events/pass/PlayerSeasonService.h"
#include "events/pass/SupremePassPurchaseViewModel.h"
#include "events/pass/SupremePassService.h"
#include "events/pass/views/SupremePassModals.h"
#include "events/track/PurchaseRewardTierViewModel.h"
#include "events/track/RewardTrackViewModels.h"
#include "events/track/SpecOpsRewardTrackService.h"
#include "events/track/views/RewardTrackModals.h"
#include "events/track/views/RewardTrackView.h"

namespace Tovrik {

void BindSeasonModule(Container& container)
{
    container.Singleton<IPlayerSeasonService, PlayerSeasonService>();
    container.Singleton<ISupremePassService, SupremePassService>();
    container.Singleton<ISpecOpsRewardService, SpecOpsRewardTrackService>();
    container.PerInjection<SupremePassPurchaseViewModel>();
    // A track has many tiers and rewards, so these view models are not shared. As singletons they
    // would make the rows show the same content.
    container.PerInjection<RewardTrackRewardViewModel>();
    container.PerInjection<RewardTrackTierViewModel>();
    container.PerInjection<SpecOpsRewardTrackViewModel>();
    container.PerInjection<PurchaseRewardTierViewModel>();
}

void RegisterSeasonComponents()
{
    RegisterComponents<SupremePassPurchaseModal, SupremePassPurchasedModal, SupremePassButton, PerkView>();
    RegisterComponents<RewardTrackView, RewardTrackTierView, RewardTrackRewardView, RewardTrackSkipTierView,
                       RewardTrackClaimButtonArrowBounce, PurchaseRewardTierModal,
                       SpecOpsRewardTrackExpiredModal>();
}

} // namespace Tovrik
