#include "guidance/TutorialsModule.h"

#include "guidance/ShownArrow.h"
#include "guidance/hints/HintControllers.h"
#include "guidance/hints/ResourceArrowPresenter.h"
#include "guidance/tutorials/ActionTrackers.h"
#include "guidance/tutorials/TutorialDialogue.h"
#include "guidance/tutorials/TutorialStartController.h"
#include "guidance/tutorials/TutorialViews.h"

namespace Tovrik {

void BindHints(Container& container)
{
    container.Singleton<HintControllersService>();
    container.Singleton<GeneratorIdleHintController>();
    container.Singleton<RankUpAndMissionsHintController>();
}

void RegisterTutorialComponents()
{
    RegisterComponents<Flowchart, SayDialog, QelDialogueWriter, FTUEController, TutorialStartController,
                       UIFocusView, TutorialArrowPresenter, MacTuberActionTracker, SpecialOfferActionTracker,
                       ResourceArrowPresenter, ShownArrow>();
}

} // namespace Tovrik
