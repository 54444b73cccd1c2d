#include "data/views/LoadingTipsPresenter.h"

#include "engine/EngineRandom.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void LoadingTipsPresenter::Start()
{
    const int count = static_cast<int>(localizationIds->size());
    if (count == 0)
        return;
    Show(EngineRandom::Range(0, count));
    Scheduler::Interval(TimeSpan::FromSeconds(SECONDS_PER_TIP))
        .Subscribe([this, count] { Show((currentTip + 1) % count); })
        .AddTo(Lifetime());
}

void LoadingTipsPresenter::Show(int tip)
{
    currentTip = tip;
    txt_Title->SetText(TranslateFormat(LOADING_TIP_TITLE, tip + 1));
    txt_Tips->SetText(Translate(localizationIds->at(static_cast<std::size_t>(tip))));
}

} // namespace Tovrik
