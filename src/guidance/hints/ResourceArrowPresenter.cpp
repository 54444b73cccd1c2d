/*
 * Decides when goods are low and shows the arrow if the hint service agrees. Each change of the
 * active industry rebuilds a watch on its first generator, which reports to SetLowGoods; the
 * service weighs that against the active hints and answers through LowGoodsArrowShown, which alone
 * switches the arrow.
 */
#include "guidance/hints/ResourceArrowPresenter.h"

#include "guidance/hints/HintControllerBase.h"
#include "guidance/tutorials/TutorialStartController.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/IndustryModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

void ResourceArrowPresenter::Start()
{
    Lifetime().OnEnd([this] {
        watching.Clear();
        // The service keeps the last report, so without this it would go on ranking an arrow whose
        // presenter has ended.
        hints->SetLowGoods(false);
    });
    hints->LowGoodsArrowShown()
        .Subscribe([this](bool show) {
            ArrowAnimator->SetActive(show);
            if (show)
                ArrowAnimator->Setup("Top");
        })
        .AddTo(Lifetime());
    MessageBroker::Default()
        ->Receive<TutorialResumedEvent>()
        .Subscribe([this](const TutorialResumedEvent& event) { resumedTutorial.Set(event.TutorialId); })
        .AddTo(Lifetime());
    MessageBroker::Default()
        ->Receive<TutorialEvent>()
        .Where([this](const TutorialEvent& event) {
            // Only the end of the resumed tutorial itself counts; others may complete meanwhile.
            return event.TutorialId == resumedTutorial.Value() &&
                   (event.Status == TutorialEvent::EventStatus::Complete ||
                    event.Status == TutorialEvent::EventStatus::Disabled);
        })
        .Subscribe([this] { resumedTutorial.Set(""); })
        .AddTo(Lifetime());
    model->ActiveIndustry
        .Subscribe([this](const std::shared_ptr<IndustryModel>& industry) { Watch(industry); })
        .AddTo(Lifetime());
}

void ResourceArrowPresenter::Watch(const std::shared_ptr<IndustryModel>& industry)
{
    watching.Clear();
    // Withdraws the old industry's report before the early return, since an industry without
    // generators sets up no new one.
    hints->SetLowGoods(false);
    if (!industry || industry->Generators.begin() == industry->Generators.end())
        return;
    const GeneratorModel& generator = **industry->Generators.begin();

    const Handle<FTUEController> controller = FTUEController::Find();
    const Observable<bool> running =
        controller ? controller->RunningTutorial().Select(
                         [](const FTUEController::Tutorial& running) { return static_cast<bool>(running); })
                   : Observable<bool>::Never().StartWith(false);
    const Observable<bool> inTutorial = CombineLatest(
        [](bool isRunning, const std::string& resumed) { return isRunning || !resumed.empty(); }, running,
        static_cast<const Observable<std::string>&>(resumedTutorial));
    // A fall from 12 to 9 passes on true; a further fall to 8 passes on nothing.
    const Observable<bool> isLow = model->Resources->At(generator.Generate.Resource)
                                       ->Select([](double onHand) { return onHand < RESOURCE_THRESHOLD; })
                                       .DistinctUntilChanged();
    // With 9 on hand, a yield of 1 and no tutorial this gives true; a yield of 0.5 gives false, as
    // a run would not bring in one whole unit.
    CombineLatest([](bool low, double yield, bool taught) { return low && yield >= 1 && !taught; }, isLow,
                  generator.YieldAmount(), inTutorial)
        .Subscribe([this](bool low) { hints->SetLowGoods(low); })
        .AddTo(watching);
}

} // namespace Tovrik
