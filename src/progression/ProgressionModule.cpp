#include "progression/ProgressionModule.h"

#include "guidance/TutorialTarget.h"
#include "progression/conditions/ConditionService.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/missions/MissionCommandHandlers.h"
#include "progression/statistics/StatisticService.h"
#include "progression/views/BadgeViews.h"

namespace Tovrik {

void BindProgressionModule(Container& container)
{
    container.Singleton<IConditionService, ConditionService>();
    container.Singleton<StatisticService>();
    container.Singleton<ActiveMissionService>();
    container.PerInjection<ICommandHandler<UnlockMissionCommand>, UnlockMissionCommandHandler>();
    container.PerInjection<ICommandHandler<ClaimMissionCommand>, ClaimMissionCommandHandler>();
}

void RegisterProgressionComponents()
{
    RegisterComponents<TutorialTarget>();
    RegisterComponents<GeneratorObjectiveBadgeView, IndustryBadgeView, IndustryReadyBadgeView,
                       TradeBadgeView>();
}

} // namespace Tovrik
