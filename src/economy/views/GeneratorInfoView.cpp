#include "economy/views/GeneratorInfoView.h"

#include "core/NumberFormat.h"
#include "economy/GeneratorViewModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherCommands.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/StoreCommands.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/ResearcherEffectView.h"
#include "rewards/researchers/views/ResearcherUpgradeCelebrationView.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "store/catalogue/StoreItemService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

constexpr const char* SOFT_CURRENCY_CODE = "SC";

std::string MultiplierText(double value)
{
    return GeneratorInfoView::MULTIPLY_STYLED_SMALL +
           NumberFormat::Convert(value, GeneratorInfoView::MAX_POWER_FORMAT);
}

} // namespace

void GeneratorInfoView::OnCreated()
{
    ModalBase::OnCreated();
    CloseOnClick(btn_Close);
    btn_RankUp->Clicked().Subscribe([this] { OnRankUpClicked(); }).AddTo(Lifetime());
}

void GeneratorInfoView::OnDestroy()
{
    disposables.Dispose();
    ModalBase::OnDestroy();
}

void GeneratorInfoView::Setup(std::shared_ptr<GeneratorViewModel> viewModel)
{
    disposables.Clear();
    generatorViewModel = std::move(viewModel);
    const GeneratorModel& generator = *generatorViewModel->Generator;
    txt_GeneratorTitle->SetText(generator.ResourceType->Singular);
    img_GeneratorIcon->SetSprite(iconService->GetIcon(generator.ResourceType));
    txt_SubTitle->SetText(TranslateFormat("generatorinfo.subtitle", generator.Generate.Resource->Plural));
    txt_Description->SetText(generator.ResourceType->LongDescription());
    ShowCosts(generator);
    ShowMultipliers(generator);

    managerResearcherModel = researcherService->GetManagerForGenerator(generator);
    go_Manager->SetActive(managerResearcherModel != nullptr);
    if (!managerResearcherModel)
        return;
    if (!rewardCardView)
        rewardCardView = RewardCardView::CreateInstance(rewardCardViewParent);
    const bool owned = managerResearcherModel->IsOwned.Value();
    rewardCardView->ShowResearcher(managerResearcherModel, true)
        .SetState(owned ? ResearcherCardState::CollectedDetailed : ResearcherCardState::NotFoundDetailedTall,
                  owned);
    ResearcherSetup(generator);
    researcherService->ClearResearcherNewFlag(*managerResearcherModel);
}

void GeneratorInfoView::ShowCosts(const GeneratorModel& generator)
{
    const std::vector<TextColorPtr> colors = generatorViewModel->GetLimitingPriceColors();
    for (int line = 0; const Handle<SceneObject>& slot : costSlots) {
        slot->SetActive(line < generator.Cost.Count());
        if (line >= generator.Cost.Count())
            continue;
        const CostModel& cost = generator.Cost[line];
        const TextColorPtr& color = colors[line++];
        const Handle<Label> amount = slot->Find("txt_Label")->Require<Label>();
        slot->Find("img_Icon")->Require<Image>()->SetSprite(iconService->GetIcon(cost.Resource));
        amount->SetText(CurrencyString(cost.DiscountedCost(), true, 999'999, false));
        RichTextThemeExtensions::SetColorsFromTheme(*amount, color);
        if (color != TovrikColors::WarningTextColor)
            continue;
        gameModel->Resources->At(cost.Resource)
            ->First([price = cost.DiscountedCost()](double onHand) { return onHand >= price; })
            .Subscribe([amount] {
                amount->SetFontMaterial(nullptr);
                amount->SetColor(TovrikColors::HighlightText);
            })
            .AddTo(disposables);
    }
}

void GeneratorInfoView::ShowMultipliers(const GeneratorModel& generator)
{
    const float speed = generator.SpeedMultiplier().Value();
    txt_PowerAmount->SetText(MultiplierText(generator.PayoutMultiplier().Value()));
    txt_DiscountAmount->SetText(MultiplierText(generator.Cost[0].DiscountMultiplier()));
    txt_SpeedAmount->SetText(MultiplierText(speed > 0 ? speed : 1));
    txt_CritPowerAmount->SetText(MultiplierText(generator.CritBonus.Multiplier));
    // Rounded, or the 32-bit sum of a few bonuses would show as 15.000001.
    txt_CritChanceAmount->SetText(ToText(std::round(generator.CritBonus.ChancePercent * 10'000.0) / 100) +
                                  PERCENT_STYLED_SMALL);
}

void GeneratorInfoView::ResearcherSetup(const GeneratorModel& generator)
{
    using ResearcherEffectFormatting::EffectState;
    const ResearcherModel& manager = *managerResearcherModel;
    const bool owned = manager.IsOwned.Value();
    const bool atMax = researcherService->IsResearcherAtMaxLevel(manager);
    const bool ready =
        !atMax && manager.Quantity.Value() >= researcherService->GetNumCardsForNextResearcherLevel(manager);
    const bool inTown = gameModel->Rank.Value()->Rank >= manager.PlayerRankUnlock;

    go_OwnedCardContainer->SetActive(owned && !atMax);
    go_FindText->SetActive(!owned);
    img_NextLevelCost->SetSprite(iconService->GetIcon(Resources::GetByCurrency(SOFT_CURRENCY_CODE)));
    txt_NextLevelCost->SetText(NumberFormat::Convert(researcherService->GetCostForLevelUp(manager)));
    txt_MaxLevel->SetActive(atMax);
    go_InactiveResearcherText->SetActive(!owned && inTown);
    txt_RankLockedResearcherText->SetActive(!inTown);
    txt_RankLockedResearcherText->SetText(
        TranslateFormat("generatorinfo.manager.ranklocked", manager.PlayerRankUnlock));

    txt_ManagerTitle->SetText(manager.Name);
    txt_ManagerSubHeader->SetText(
        TranslateFormat("generatorinfo.manager.subheader", generator.ResourceType->Plural));
    txt_ManagerTitle->SetColor(owned ? TovrikColors::DefaultText : TovrikColors::DisabledText);
    txt_ManagerSubHeader->SetColor(txt_ManagerTitle->GetColor());
    researcherEffectView->WireResearcherModel(manager,
                                              !owned  ? EffectState::NotFound
                                              : ready ? EffectState::UpgradeReady
                                                      : EffectState::InProgress,
                                              atMax);

    btn_RankUp->SetActive(inTown && !atMax);
    btn_RankUp->SetInteractable(ready || (!owned && StoreItemService::StoreUnlocked));
}

void GeneratorInfoView::OnRankUpClicked()
{
    const auto showStore = [this](TargetHeaders header) {
        HideInfo();
        showStoreHandler->Handle({header});
    };
    if (!managerResearcherModel->IsOwned.Value())
        showStore(TargetHeaders::Capsules);
    else if (researcherService->CanAffordLevelUp(*managerResearcherModel))
        RankUp();
    else
        insufficientCurrencyHandler->Handle(
            {.Currency = SOFT_CURRENCY_CODE,
             .Cost = researcherService->GetCostForLevelUp(*managerResearcherModel),
             .ShowStoreHandler = Lifetime().Guard(showStore),
             .PurchaseCompleteHandler = Lifetime().Guard([this] { RankUp(); }),
             .CancelledHandler = {}});
}

void GeneratorInfoView::RankUp()
{
    if (!upgradeCelebrationView)
        upgradeCelebrationView = Template::Require(ResearcherUpgradeCelebrationView::TEMPLATE_PATH)
                                     .Instantiate<ResearcherUpgradeCelebrationView>(Object());
    btn_RankUp->SetInteractable(false);
    const ResearcherModel& manager = *managerResearcherModel;
    const int level = manager.Level.Value();
    upgradeCelebrationView->Show(
        manager, manager.GetPowerForLevel(level), manager.GetPowerForLevel(level + 1),
        Lifetime().Guard([this] { rankUpHandler->Handle({managerResearcherModel}); }),
        Lifetime().Guard([this] { Setup(generatorViewModel); }));
}

} // namespace Tovrik
