/*
 * Wires the social features into the game: one function binds services and command handlers in the
 * container, the other registers the component classes of the views. Most services are bound as
 * singletons behind an interface, so callers depend on the interface and share one instance.
 */
#include "social/SocialModule.h"

#include "platform/sdk/AdTrackingService.h"
#include "platform/sdk/AppsFlyerApi.h"
#include "social/achievements/AchievementService.h"
#include "social/achievements/ShowAchievementView.h"
#include "social/crosspromo/CrossPromoHub.h"
#include "social/deeplink/DeepLinkService.h"
#include "social/referral/Referral.h"
#include "social/support/HelpshiftController.h"

namespace Tovrik {

void BindSocialModule(Container& container)
{
    container.Singleton<ICommandHandler<ShowReferralDialogueCommand>, ShowReferralDialogueCommandHandler>();
    container.Singleton<ICommandHandler<SpawnCrossPromoHubCommand>, SpawnCrossPromoHubCommandHandler>();
    container.Singleton<IAchievementServiceExtension, GooglePlayAchievementServiceExtension>();
    container.Singleton<AchievementService>();
    // Not a singleton: the view model holds its own subscription to the account's link state,
    // which should end with its user.
    container.PerInjection<ShowAchievementViewModel>();
    container.Singleton<IAppsFlyerService, AppsFlyerService>();
    container.Singleton<IDeepLinkService, AppsFlyerDeepLinkService>();
    container.Singleton<DeepLinkCampaignService>();
    container.Singleton<HelpshiftController>();
    container.Singleton<IAdTrackingService, AdTrackingService>();
}

void RegisterSocialComponents()
{
    RegisterComponents<ReferralModal, CrossPromoHubModal, CrossPromoTitleItemView, ShowAchievementView>();
    RegisterComponents<HelpshiftBadgePresenter, HelpshiftClickHandler>();
}

} // namespace Tovrik
