#include "rewards/researchers/ResearchersModule.h"

#include "rewards/grant/views/RewardDetailsView.h"
#include "rewards/researchers/ResearcherRankUpCommandHandler.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/GalleryToggleViews.h"
#include "rewards/researchers/views/PopupTextOnlyInfoView.h"
#include "rewards/researchers/views/ResearcherBadgeView.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "rewards/researchers/views/ResearcherGalleryView.h"
#include "rewards/researchers/views/ResearcherUpgradeCelebrationView.h"
#include "rewards/researchers/views/SimpleRewardView.h"

namespace Tovrik {

void BindResearchersModule(Container& container)
{
    container.Singleton<ResearcherService>();
    container.PerInjection<ResearchersGalleryViewModel>();
    ResearcherDescriptionFormatterBase::BindAll(container);
    container.PerInjection<ICommandHandler<ResearcherRankUpCommand>, ResearcherRankUpCommandHandler>();
    container.Singleton<ICommandHandler<ShowPopupRewardInfoCommand>, ShowPopupRewardInfoCommandHandler>();
}

void RegisterResearchersComponents()
{
    RegisterComponents<RewardCardView, ResearcherRewardCardView, CurrencyRewardCardView, SimpleRewardView>();
    RegisterComponents<RewardDetailsView, ResearcherRewardProgressView>();
    RegisterComponents<ResearcherDetailsModal, ResearcherEffectView, ResearcherUpgradeCelebrationView,
                       ResearcherBadgeView>();
    RegisterComponents<ResearcherGalleryView, GalleryCardSlotRowView, RarityToggleView, IndustryToggleView,
                       PopupTextOnlyInfoView>();
}

} // namespace Tovrik
