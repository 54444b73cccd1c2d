#include "economy/views/GeneratorWidgets.h"

#include "economy/GeneratorObjectiveViewModel.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "progression/IConditionService.h"
#include "progression/views/BadgeViews.h"
#include "runtime/Combine.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "ui/effects/IndicatorRingEffectView.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void GeneratorObjectiveView::OnCreated()
{
    btn_Claim->Clicked().Subscribe([this] { ClaimObjectives(); }).AddTo(Lifetime());
    ViewModel->RewardQuantityToBeClaimed
        .Subscribe([this](double quantity) {
            generatorObjectiveBadgeView->Value.Set(RoundToInt(quantity));
            btn_Claim->SetActive(quantity > 0);
        })
        .AddTo(Lifetime());
    ViewModel->CurrentObjectiveProgress.BindTo(img_ObjectiveProgress).AddTo(Lifetime());

    const auto allowBadge = [this] {
        generatorObjectiveBadgeView->OnClick = Lifetime().Guard([this] { ClaimObjectives(); });
    };
    if (gameModel->BalanceType == BalanceType::Lte)
        return allowBadge();
    conditionService
        ->MonitorCondition(
            std::make_shared<ConditionModel>(EConditionType::TutorialCompleted, COMPLETED_TUTORIAL_STEP))
        .Subscribe(allowBadge)
        .AddTo(Lifetime());
}

void GeneratorObjectiveView::OnDestroy()
{
    ViewModel->Dispose();
}

void GeneratorObjectiveView::WireData(std::shared_ptr<GeneratorModel> generator)
{
    if (generator && generator->ObjectiveReward)
        img_ObjectiveReward->SetSprite(iconService->GetIcon(generator->ObjectiveReward->RewardId));
    ViewModel->WireData(std::move(generator));
}

void GeneratorObjectiveView::ClaimObjectives()
{
    const std::optional<RewardModel> reward = ViewModel->ClaimObjectives();
    if (!reward)
        return;
    indicatorRingEffect->TriggerPulse(*style_Electricity->GetColor());
    ParticleCanvas::CreateInstance()
        ->Init(iconService->GetIcon(reward->RewardId))
        .SetStartTarget(trn_ParticleStartTarget)
        .SetEndTarget(ParticleCanvas::Targets::TOP_BAR_SCIENCE)
        .SetParticleCount(RoundToInt(std::min<double>(reward->Value, MAX_PARTICLE_COUNT)))
        .SetRewardAmount(reward->Value)
        .Animate();
}

void GeneratorRunButton::WireGeneratorState(const Observable<GeneratorState>& states)
{
    lastVisualState = SelectionState::Normal;
    generatorState = states.Subscribe(Lifetime().Guard([this](GeneratorState state) {
        running = state == GeneratorState::Running;
        if (!running && lastVisualState == SelectionState::Pressed)
            return;
        lastVisualState = running ? SelectionState::Pressed : SelectionState::Normal;
        DoColor(lastVisualState);
    }));
}

void GeneratorRunButton::OnStateChanged(SelectionState state, bool instant)
{
    if (std::exchange(lastVisualState, state) == state)
        return;
    if (state != SelectionState::Pressed && !running)
        DoColor(state);
    if (const Handle<Graphic> graphic = TargetGraphic())
        Look().DoScaleTween(graphic->Object(), state, instant);
}

void GeneratorRunButton::DoColor(SelectionState state)
{
    if (Look().Theme)
        DoThemeColor(state);
    else
        DoDefaultColor(state);
}

void GeneratorRunButton::DoThemeColor(SelectionState state)
{
    QelButton::DoThemeColor(state);
    if (const Handle<Graphic> graphic = TargetGraphic(); graphic && state == SelectionState::Pressed)
        graphic->SetAlpha(0);
}

void GeneratorRatePresenter::Start()
{
    const std::shared_ptr<GeneratorModel> generator = gameModel->GeneratorCollection->Get(generatorId);
    for (const Handle<Image>& icon : std::initializer_list<Handle<Image>>{icn_Generator, icn_Resource}) {
        if (icon)
            icon->SetSprite(iconService->GetIcon(generator->ResourceType));
    }
    if (txt_Generator)
        txt_Generator->SetText(generator->ResourceType->Singular);
    if (txt_Produces) {
        generator->YieldAmount()
            .Select([produce = generator->Generate.Resource](double yield) {
                return Format("{0} {1}", yield, produce->ToString(yield));
            })
            .BindTo(txt_Produces)
            .AddTo(Lifetime());
    }
    if (txt_QtyPerSecond) {
        const auto rateText = [format = txt_QtyPerSecond->Text()](double yield, float seconds) {
            return Format(format, RoundHalfEven(yield / seconds));
        };
        CombineLatest(rateText, generator->YieldAmount(), generator->RealCompletionTime())
            .BindTo(txt_QtyPerSecond)
            .AddTo(Lifetime());
    }
}

void PrimaryGeneratorProgressView::Start()
{
    gameModel->GeneratorCollection->Get(balanceModel->MiscBalance.PrimaryGeneratorId)
        ->PercentageCompleted()
        .BindTo(img_Progress)
        .AddTo(Lifetime());
}

} // namespace Tovrik
