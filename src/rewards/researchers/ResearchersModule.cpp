#include "rewards/researchers/ResearchersModule.h"

#include "rewards/grant/views/RewardDetailsView.h"
#include "rewards/researchers/ResearcherRankUpCommandHandler.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/ResearcherBadgeView.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "rewards/researchers/views/ResearcherUpgradeCelebrationView.h"
#include "rewards/researchers/views/SimpleRewardView.h"

namespace Tovrik {

void BindResearchersModule(Container& container)
{
    container.Singleton<ResearcherService>();
    ResearcherDescriptionFormatterBase::BindAll(container);
    container.PerInjection<ICommandHandler<ResearcherRankUpCommand>, ResearcherRankUpCommandHandler>();
}

void RegisterResearchersComponents()
{
    RegisterComponents<RewardCardView, ResearcherRewardCardView, CurrencyRewardCardView, SimpleRewardView>();
    RegisterComponents<RewardDetailsView, ResearcherRewardProgressView>();
    RegisterComponents<ResearcherDetailsModal, ResearcherEffectView, ResearcherUpgradeCelebrationView,
                       ResearcherBadgeView>();
}

} // namespace Tovrik
