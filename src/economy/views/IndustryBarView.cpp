#include "economy/views/IndustryBarView.h"

#include "core/NumberFormat.h"
#include "economy/IndustryViewModel.h"
#include "engine/TextCase.h"
#include "guidance/TutorialTarget.h"
#include "guidance/tooltips/TooltipView.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/ProgressionEvents.h"
#include "progression/views/BadgeViews.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

Observable<Unit> NowAndAtEachLanguage()
{
    return LocalizationService::Instance()->LocalizationChangedSecond().StartWith({});
}

} // namespace

void IndustryTabView::WireData(std::shared_ptr<IndustryModel> industry)
{
    industryModel = std::move(industry);
    const std::shared_ptr<ResourceModel> produce = industryModel->PrimaryResource;
    Object().SetName(industryModel->Id);
    TutorialTarget::Assign(Object(), industryModel->Id + " Tab");
    go_Icon->SetSprite(iconService->GetIcon(produce));
    particleCanvasTarget->Register(
        Format(ParticleCanvas::Targets::INDUSTRY_BAR_FORMATTING, ToLower(produce->Id)));
    comp_TooltipSpawner->ShowTooltip.IconIds = {industryModel->Id};
    viewModel->Wire(industryModel);

    NowAndAtEachLanguage()
        .Select([produce] { return produce->Plural; })
        .BindTo(txt_IndustryName)
        .AddTo(Lifetime());
    gameModel->Resources->At(produce)->Select(CurrencyString).BindTo(txt_Qty).AddTo(Lifetime());
    industryModel->Interactive
        .Subscribe([this](bool interactive) {
            go_Icon->SetActive(interactive);
            go_Lock->SetActive(!interactive);
            comp_TooltipSpawner->SetActive(!interactive);
        })
        .AddTo(Lifetime());
    WhenAny(industryModel->UnlockedState, Tgl_Toggle->ValueChanged())
        .Subscribe([this] {
            SetActive(industryModel->UnlockedState.Value() != UnlockState::Hidden);
            AdjustLayout(Tgl_Toggle->IsOn());
        })
        .AddTo(Lifetime());
    Tgl_Toggle->PointerClicked().Subscribe([this] { PlaySFX(); }).AddTo(Lifetime());
    Tgl_Toggle->ValueChanged()
        .Where([](bool on) { return on; })
        .Subscribe([this] { viewModel->OnIndustryChanged(); })
        .AddTo(Lifetime());

    industryReadyBadgeView->WireData(industryModel, Tgl_Toggle, gameModel);
    industryBadgeView->WireData(industryModel);
}

void IndustryTabView::SetWidths(float baseWidth, float maxWidth)
{
    Object().SetProperty("baseWidth", baseWidth);
    Object().SetProperty("maxWidth", maxWidth);
}

void IndustryTabView::AdjustLayout(bool selected)
{
    const UnlockState state = industryModel->UnlockedState.Value();
    txt_Qty->SetActive(selected && HasFlag(state, UnlockState::Unlocked | UnlockState::New));
    txt_IndustryName->SetActive(selected && state == UnlockState::Locked);
}

void IndustryTabView::PlaySFX()
{
    audioController->PlaySfxOneShot("industry." + industryModel->Id);
}

void IndustryBarView::Start()
{
    const IndustryCollection& industries = *gameModel->Industries;
    for (int index = 0; const Handle<IndustryTabView>& tab : industryTabViews) {
        if (index < industries.Count())
            tab->WireData(industries[index++]);
        else
            tab->SetActive(false);
    }
    Update();

    const auto openFirst = [this] { industryTabViews[0]->Tgl_Toggle->SetIsOn(true); };
    openFirst();
    if (gameModel->BalanceType == BalanceType::Evergreen)
        MessageBroker::Default()->Receive<PrestigeEvent>().Subscribe(openFirst).AddTo(Lifetime());
}

void IndustryBarView::Update()
{
    if (std::exchange(barWidth, Object().Width()) == barWidth)
        return;
    const int tabs = std::min(gameModel->Industries->Count(), static_cast<int>(industryTabViews.size()));
    const float baseWidth = (barWidth - explandedTabWidth) / static_cast<float>(std::max(tabs - 1, 1));
    for (const Handle<IndustryTabView>& tab : industryTabViews)
        tab->SetWidths(baseWidth, explandedTabWidth);
}

void ActiveIndustryView::Start()
{
    auto industries = gameModel->ActiveIndustry.Where(
        [](const std::shared_ptr<IndustryModel>& industry) { return industry && industry->PrimaryResource; });
    NowAndAtEachLanguage()
        .Switch([industries] { return industries; })
        .Switch([this](const std::shared_ptr<IndustryModel>& industry) {
            txt_Industry->SetText(Translate(industry->Id));
            return gameModel->Resources->At(industry->PrimaryResource)->Do([this, industry](double amount) {
                txt_Resource->SetText(industry->PrimaryResource->ToString(amount));
            });
        })
        .Select(CurrencyString)
        .BindTo(txt_OnHand)
        .AddTo(Lifetime());
}

} // namespace Tovrik
