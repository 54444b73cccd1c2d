#include "guidance/hints/ResourceArrowPresenter.h"

#include "guidance/tutorials/TutorialStartController.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/IndustryModel.h"
#include "runtime/Combine.h"

namespace Tovrik {

void ResourceArrowPresenter::Start()
{
    Lifetime().OnEnd([this] { watching.Clear(); });
    model->ActiveIndustry
        .Subscribe([this](const std::shared_ptr<IndustryModel>& industry) { Watch(industry); })
        .AddTo(Lifetime());
}

void ResourceArrowPresenter::Watch(const std::shared_ptr<IndustryModel>& industry)
{
    watching.Clear();
    ArrowAnimator->SetActive(false);
    if (!industry || industry->Generators.begin() == industry->Generators.end())
        return;
    const GeneratorModel& generator = **industry->Generators.begin();

    const Handle<FTUEController> controller = FTUEController::Find();
    const Observable<bool> inTutorial =
        controller ? controller->RunningTutorial().Select(
                         [](const FTUEController::Tutorial& running) { return static_cast<bool>(running); })
                   : Observable<bool>::Never().StartWith(false);
    const Observable<bool> isLow = model->Resources->At(generator.Generate.Resource)
                                       ->Select([](double onHand) { return onHand < RESOURCE_THRESHOLD; })
                                       .DistinctUntilChanged();
    CombineLatest([](bool low, double yield, bool taught) { return low && yield >= 1 && !taught; }, isLow,
                  generator.YieldAmount(), inTutorial)
        .Subscribe([this](bool show) {
            ArrowAnimator->SetActive(show);
            if (show)
                ArrowAnimator->Setup("Top");
        })
        .AddTo(watching);
}

} // namespace Tovrik
