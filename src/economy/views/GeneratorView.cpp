#include "economy/views/GeneratorView.h"

#include "core/NumberFormat.h"
#include "core/RandomExtensions.h"
#include "economy/GeneratorViewModel.h"
#include "economy/views/ComradeSpendConfirmationModal.h"
#include "economy/views/GeneratorInfoView.h"
#include "economy/views/GeneratorParticlePresenter.h"
#include "engine/widgets/Sprite.h"
#include "guidance/ShownArrow.h"
#include "guidance/TutorialTarget.h"
#include "guidance/tooltips/TooltipService.h"
#include "model/economy/EconomyEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/IndicatorRingEffectView.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/widgets/ScrollListComponents.h"
#include "ui/widgets/SmallAnimations.h"
#include "ui/widgets/TriColorGraphics.h"

#include <cmath>

namespace Tovrik {
namespace {

constexpr const char* BUY_TOKEN = "generatorview.buy";
constexpr const char* LOCKED_TOKEN = "tooltip.unlockindustry";

std::string RequirementText(const ConditionModel& condition)
{
    switch (condition.ConditionType) {
    case EConditionType::IndustryUnlocked: return condition.Description();
    case EConditionType::ResourceQuantity: {
        const ResourceModel& resource = *condition.ResourceModel();
        return TranslateFormat(GeneratorView::GENERATOR_UNLOCK_TOKEN, CurrencyString(condition.Threshold),
                               condition.Threshold > 1 ? resource.Plural : resource.Singular);
    }
    default: return "Unhandled Condition";
    }
}

} // namespace

void GeneratorView::WireData(std::shared_ptr<GeneratorModel> model)
{
    if (!std::exchange(initialized, true))
        Initialize();
    Unwire();
    generator = std::move(model);
    viewModel->WireData(generator);
    particlePresenter->Setup(generator, trn_ParticleTarget);
    if (!generator)
        return viewModel->OnDisable();
    Wire();
    btn_Run->WireGeneratorState(generator->CurrentState);
}

void GeneratorView::OnDestroy()
{
    Unwire();
    if (initialized)
        viewModel->Dispose();
}

void GeneratorView::Initialize()
{
    img_Background->SetSprite(Sprite::Load(RandomExtensions::Random(*spr_AlternateBackgrounds)));
    img_BuyButton->SetSprite(Sprite::Load(RandomExtensions::Random(*spr_AlternateBuyButtons)));
    particlePresenter = Template::Require(GeneratorParticlePresenter::TEMPLATE_PATH)
                            .Instantiate<GeneratorParticlePresenter>(trn_ParticleTarget);
    viewModel->IsVisable = Scheduler::EveryFrame().Select([row = Handle<SceneObject>(Object())] {
        return row && row->IsActive() && RendererExtensions::IsFullyVisibleFrom(*row);
    });

    const auto& broker = MessageBroker::Default();
    broker->Receive<GeneratorBuyEvent>()
        .Subscribe([this](const GeneratorBuyEvent& event) { OnAnyPurchase(event); })
        .AddTo(Lifetime());
    broker->Receive<GeneratorCritDisplay>()
        .Where(
            [this](const GeneratorCritDisplay& event) { return generator && event.Generator == generator; })
        .Subscribe([this] { indicatorRingEffect->TriggerPulse(*electricityStyleCrit->GetColor()); })
        .AddTo(Lifetime());
    WhenAny(broker->Receive<PrestigeEvent>(), LocalizationService::Instance()->LocalizationChangedSecond())
        .Where([this] { return generator != nullptr; })
        .Subscribe([this] {
            Unwire();
            Wire();
        })
        .AddTo(Lifetime());

    ShownArrow::AnyShown()
        .Subscribe([this](bool shown) { Object().SetProperty("arrowShown", shown); })
        .AddTo(Lifetime());

    // A button that cannot buy still tells the price.
    btn_Buy->PointerDown().Subscribe([this] { tooltipShownThisClick = false; }).AddTo(Lifetime());
    btn_Buy->PointerClicked()
        .Where([this] { return generator && !tooltipShownThisClick; })
        .Subscribe([this] { ShowPurchaseTooltip(viewModel->MinimumBuyAmount.Value()); })
        .AddTo(Lifetime());
}

void GeneratorView::Wire()
{
    isBarberPoleActive = false;
    img_BarberPole->SetActive(false);
    img_Resource->SetSprite(iconService->GetIcon(generator->ResourceType));
    img_GeneratedResource->SetSprite(iconService->GetIcon(generator->Generate.Resource));

    RegisterBuyRepeat();
    ButtonRxExtensions::MouseDownRepeated(btn_Run, buttonRepeatInterval, 0)
        .Subscribe([this] { Run(); })
        .AddTo(disposables);
    btn_PriceTag->Clicked().Subscribe([this] { ShowInfo(); }).AddTo(disposables);

    generator->QtyOwned().Select(CurrencyString).BindTo(txt_Owned).AddTo(disposables);
    WhenAny(generator->QtyToPurchase, viewModel->MinimumBuyAmount.Changes())
        .Subscribe([this] { ShowBuyQuantity(); })
        .AddTo(disposables);
    WhenAny(generator->YieldAmount(), generator->RealCompletionTime().Changes())
        .Subscribe([this] { ShowResult(); })
        .AddTo(disposables);
    WhenAny(generator->CurrentState, generator->QtyOwned().Changes())
        .Subscribe([this] { ShowRunButton(); })
        .AddTo(disposables);
    generator->Unlocked.Subscribe([this](UnlockState state) { ShowUnlockState(state); }).AddTo(disposables);

    WireCycle();
    WireManager();
    ShowUnlockRequirement();
    RegisterTutorialTargets();
}

void GeneratorView::Unwire()
{
    disposables.Clear();
    completionTimeDisposables.Clear();
    buyRepeatDisposable.Dispose();
}

// A generator that nobody owns makes nothing, so its row shows no cycle running: an empty bar and the time
// that a whole cycle takes.
bool GeneratorView::IsProducing() const
{
    return generator->CurrentState.Value() == GeneratorState::Running && generator->QtyOwned().Value() > 0;
}

void GeneratorView::WireCycle()
{
    WhenAny(generator->PercentageCompleted(), generator->QtyOwned().Changes())
        .Select([this] {
            return generator->QtyOwned().Value() > 0 ? generator->PercentageCompleted().Value() : 0;
        })
        .BindTo(img_Progress)
        .AddTo(completionTimeDisposables);
    WhenAny(generator->CurrentState, generator->TimeRemaining.Changes(),
            generator->RealCompletionTime().Changes(), generator->QtyOwned().Changes())
        .Select([this] {
            // The time left is rounded up and a whole cycle is at least a second, so that neither reads 0s.
            if (IsProducing())
                return timeRemaining.ToString(std::max(1.0f, std::ceil(generator->TimeRemaining.Value())));
            return timeRemaining.ToString(std::max(1.0f, generator->RealCompletionTime().Value()));
        })
        .DistinctUntilChanged()
        .BindTo(txt_TimeRemaining)
        .AddTo(completionTimeDisposables);
    WhenAny(generator->CurrentState, generator->AtMinimumRealTimePrecision().Changes(),
            generator->QtyOwned().Changes())
        .First([this] { return generator->AtMinimumRealTimePrecision().Value() && IsProducing(); })
        .Subscribe([this] { EnterBarberPole(); })
        .AddTo(disposables);
}

void GeneratorView::WireManager()
{
    viewModel->ManagerUpgradeReady
        .Subscribe([this](bool ready) {
            managerReadyArrowBounce->SetActive(ready);
            btn_PriceTag->ApplyTheme(
                (ready ? managerUpgradeAvailableTheme : standardInfoButtonTheme)->GetQelButtonTheme());
            ITriColorPropertyProvider::Of(img_PriceTag)
                ->SetColorsFromTheme(
                    *(ready ? managerUpgradeInfoButtonTriColorTheme : standardInfoButtonTriColorTheme)
                         ->GetTriColor());
        })
        .AddTo(disposables);
    viewModel->ManagerLevelUpReadyAndCanAfford
        .Subscribe([this](bool affordable) {
            if (affordable)
                managerReadyArrowBounce->Play();
            else
                managerReadyArrowBounce->Stop();
        })
        .AddTo(disposables);
}

// Tutorial scripts rely on these names.
void GeneratorView::RegisterTutorialTargets()
{
    const std::pair<SceneObject&, const char*> targets[] = {
        {btn_PriceTag->Object(), " Price Tag"},
        {btn_Buy->Object(), " Buy Button"},
        {btn_Run->Object(), " Run Button"},
        {*btn_ClaimObjective, " Objective Button"},
        {img_GeneratedResource->Object(), " Generator Reward"},
        {Object(), " Generator"},
        {txt_TimeRemaining->Object(), " Generator Time Remaining"}};
    for (const auto& [object, suffix] : targets)
        TutorialTarget::Assign(object, generator->Id + suffix);
}

void GeneratorView::ShowUnlockState(UnlockState state)
{
    const bool locked = HasFlag(state, UnlockState::Locked);
    SetActive(!HasFlag(state, UnlockState::Hidden));
    go_Locked->SetActive(locked);
    go_Unlocked->SetActive(!locked);
}

void GeneratorView::ShowUnlockRequirement()
{
    const auto& condition = generator->UnlockCondition;
    const bool needsResource = condition && condition->ConditionType == EConditionType::ResourceQuantity;
    img_LockedGenerator->SetSprite(img_Resource->GetSprite());
    txt_LockedGenerator->SetText(TranslateFormat(LOCKED_TOKEN, generator->ResourceType->Plural));
    txt_LockedRequirements->SetText(condition ? RequirementText(*condition) : "");
    img_RequiredResource->SetActive(needsResource);
    if (needsResource)
        img_RequiredResource->SetSprite(iconService->GetIcon(condition->ResourceModel()));
}

void GeneratorView::ShowBuyQuantity()
{
    const double affordable = generator->QtyToPurchase.Value();
    const double shown = affordable != 0 ? affordable : viewModel->MinimumBuyAmount.Value();
    txt_BuyQty->SetText(
        TranslateFormat(BUY_TOKEN, CurrencyString(shown), generator->ResourceType->ToString(shown)));
    btn_Buy->SetInteractable(affordable > 0);
}

void GeneratorView::ShowResult()
{
    // A generator that is not owned shows what one unit would yield.
    const double owned = generator->YieldAmount().Value();
    const double yield = owned > 0 ? owned : std::floor(generator->Generate.Qty);
    txt_RewardAmount->SetText(
        isBarberPoleActive ? TranslateFormat(PER_SEC_LOC_TOKEN,
                                             CurrencyString(yield / generator->RealCompletionTime().Value()))
                           : CurrencyString(yield));
}

void GeneratorView::ShowRunButton()
{
    const bool manual = generator->GeneratorType == GeneratorModel::Type::Manual;
    btn_Run->SetActive(manual);
    Object().SetProperty("ready", manual && generator->CurrentState.Value() != GeneratorState::Running &&
                                      generator->QtyOwned().Value() > 0);
}

void GeneratorView::EnterBarberPole()
{
    completionTimeDisposables.Clear();
    isBarberPoleActive = true;
    txt_TimeRemaining->SetText("");
    generator->QtyOwned()
        .Subscribe([this](double owned) {
            img_Progress->SetFillAmount(owned > 0 ? 1 : 0);
            img_BarberPole->SetActive(owned > 0);
        })
        .AddTo(disposables);
    ShowResult();
}

void GeneratorView::RegisterBuyRepeat()
{
    if (!generator)
        return;
    buyRepeatDisposable = ButtonRxExtensions::MouseDownRepeated(btn_Buy, buttonRepeatInterval,
                                                                TIME_DELAY_BEFORE_REPEAT_PURCHASING)
                              .Subscribe([this] { Buy(); });
}

void GeneratorView::Buy()
{
    const double quantity = generator->QtyToPurchase.Value();
    if (quantity <= 0)
        return;
    if (viewModel->DangerousPurchaseAmount(quantity))
        return ConfirmPurchase(quantity);
    viewModel->OnBuy(quantity, false);
    audioController->PlaySfxOneShot("button.buy");
    ShowPurchaseTooltip(quantity);
}

void GeneratorView::ConfirmPurchase(double quantity)
{
    buyRepeatDisposable.Dispose();
    tooltipShownThisClick = true;
    const bool asked = navigationService->CreateModal<ComradeSpendConfirmationModal>().IfOpened(
        [&](ComradeSpendConfirmationModal& modal) {
            modal.Setup(
                {.OnSpendClicked = disposables.Guard([this, quantity] { viewModel->OnBuy(quantity, true); }),
                 .OnCloseClicked = {},
                 .GeneratorModel = generator,
                 .QtyToBuy = quantity},
                Lifetime().Guard([this] { RegisterBuyRepeat(); }));
        });
    if (!asked)
        RegisterBuyRepeat();
}

void GeneratorView::Run()
{
    if (generator->CurrentState.Value() != GeneratorState::Idle || generator->QtyOwned().Value() <= 0)
        return;
    viewModel->OnRun();
    indicatorRingEffect->TriggerPulse(*electricityStyleRun->GetColor());
}

void GeneratorView::ShowInfo()
{
    navigationService->CreateModal<GeneratorInfoView>(*infoModal).IfOpened([this](GeneratorInfoView& modal) {
        modal.Setup(viewModel);
    });
}

void GeneratorView::ShowPurchaseTooltip(double quantity)
{
    tooltipShownThisClick = true;
    TooltipService::ShowTooltipObservableColors request;
    request.Id = generator->Id;
    request.TooltipType = TooltipType::GeneratorTooltip;
    request.PopupLocation = btn_Buy->Object();
    request.GeneratorCostCollection = &generator->Cost;
    request.CostQuantity = quantity;
    request.InfoColour = viewModel->GetLimitingPriceColorsObservable();
    tooltipService->CreateManagedTooltipView(request);
}

void GeneratorView::OnAnyPurchase(const GeneratorBuyEvent& event)
{
    if (!generator)
        return;
    if (event.Generator->Cost.ContainsResource(generator->ResourceType))
        indicatorRingEffect->TriggerPulse(*electricityStyleLoss->GetColor());
    if (event.Generator->Id == generator->Id)
        indicatorRingEffect->TriggerPulse(*electricityStyleRun->GetColor());
}

} // namespace Tovrik
