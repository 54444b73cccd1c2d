#include "social/SocialModule.h"

#include "social/achievements/AchievementService.h"
#include "social/achievements/ShowAchievementView.h"
#include "social/crosspromo/CrossPromoHub.h"
#include "social/referral/Referral.h"

namespace Tovrik {

void BindSocialModule(Container& container)
{
    container.Singleton<ICommandHandler<ShowReferralDialogueCommand>, ShowReferralDialogueCommandHandler>();
    container.Singleton<ICommandHandler<SpawnCrossPromoHubCommand>, SpawnCrossPromoHubCommandHandler>();
    container.Singleton<IAchievementServiceExtension, GooglePlayAchievementServiceExtension>();
    container.Singleton<AchievementService>();
    container.PerInjection<ShowAchievementViewModel>();
}

void RegisterSocialComponents()
{
    RegisterComponents<ReferralModal, CrossPromoHubModal, CrossPromoTitleItemView, ShowAchievementView>();
}

} // namespace Tovrik
