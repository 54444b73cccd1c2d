/*
 * Connects the progression code to the rest of the program in two separate steps. The first tells
 * the container how to build the services, view models and command handlers; the second registers
 * the component types that make up the screens. The bindings only describe what to build, so they
 * name concrete types, and this is where the headers of those types come together.
 */
#include "progression/ProgressionModule.h"

#include "guidance/TutorialTarget.h"
#include "progression/conditions/ConditionService.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/missions/MissionCommandHandlers.h"
#include "progression/ranks/AutoRankUpService.h"
#include "progression/ranks/RankCommandHandlers.h"
#include "progression/ranks/RankProgressViewModel.h"
#include "progression/statistics/StatisticService.h"
#include "progression/views/ActiveMissionsGalleryPresenter.h"
#include "progression/views/BadgeViews.h"
#include "progression/views/CareerViews.h"
#include "progression/views/MissionClaimConfirmationView.h"
#include "progression/views/MissionView.h"
#include "progression/views/RankProgressEffectsView.h"
#include "progression/views/RankProgressView.h"
#include "progression/views/RankUpDialogs.h"
#include "progression/views/RankUpModal.h"
#include "progression/views/RankUpUnlockResearcherView.h"
#include "progression/views/StoreBadgeView.h"

namespace Tovrik {

// `ConditionService` takes the game model and the navigation service in its constructor, so the
// container must be able to supply both by the time it is built.
void BindProgressionModule(Container& container)
{
    container.Singleton<IConditionService, ConditionService>();
    container.Singleton<StatisticService>();
    container.Singleton<ActiveMissionService>();
    // A handler is bound under the interface for its command, so the command's type alone selects
    // it. A new command of this kind needs its own line here.
    container.PerInjection<ICommandHandler<UnlockMissionCommand>, UnlockMissionCommandHandler>();
    container.PerInjection<ICommandHandler<ClaimMissionCommand>, ClaimMissionCommandHandler>();

    container.Singleton<AutoRankUpService>();
    container.PerInjection<RankProgressViewModel>();
    container.PerInjection<ICommandHandler<PrestigeCommand>, PrestigeCommandHandler>();
    container.PerInjection<ICommandHandler<RankUpConfirmCommand>, RankUpConfirmCommandHandler>();
    container.PerInjection<ICommandHandler<ShowRankUpWarningCommand>, ShowRankUpWarningCommandHandler>();
}

void RegisterProgressionComponents()
{
    // The tutorial kinds of condition find their controls through this component, which ties it to
    // progression.
    RegisterComponents<TutorialTarget>();
    RegisterComponents<GeneratorObjectiveBadgeView, IndustryBadgeView, IndustryReadyBadgeView, TradeBadgeView,
                       StoreBadgeView>();
    RegisterComponents<ActiveMissionsGalleryPresenter, MissionBarTipPresenter, MissionView,
                       MissionClaimConfirmationView>();
    RegisterComponents<RankProgressView, RankProgressEffectsView, RankProgressLayoutView, RankUpButtonView>();
    RegisterComponents<RankUpConfirmView, RankUpWarningView, RankUpModal, RankUpUnlockResearcherView>();
    RegisterComponents<CareerHeaderView, RankView, RankPortraitView, CareerPortraitView, GenderToggle,
                       CharacterSelectModal>();
}

} // namespace Tovrik
