#include "rewards/researchers/views/ResearcherDetailsModal.h"

#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/events/LteModel.h"
#include "model/rewards/ResearcherCommands.h"
#include "model/store/StoreCommands.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/Paint.h"
#include "rewards/researchers/views/ResearcherUpgradeCelebrationView.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "store/catalogue/StoreItemService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

constexpr const char* EVENT_HUB_PATH = "Prefabs/Windows/Lte Hub";
constexpr double DESCRIPTION_REFRESH_SECONDS = 2;

} // namespace

void ResearcherDetailsModal::Start()
{
    PurchaseConfirmationModal::Start();
    WireButtonHandlers([this] { Upgrade(); });
    btn_VisitStore->Clicked()
        .Subscribe([this] {
            CloseModal();
            showStore->Handle({TargetHeaders::Capsules});
        })
        .AddTo(Lifetime());
    btn_VisitEvent->Clicked()
        .Subscribe([this] {
            CloseModal();
            navigationService->CreateWindow(Template::Require(EVENT_HUB_PATH), false);
        })
        .AddTo(Lifetime());
}

void ResearcherDetailsModal::WireData(std::shared_ptr<ResearcherModel> model, ResearcherDetailsModalMode mode)
{
    wiring.Clear();
    researcher = std::move(model);
    go_CardHolder->DestroyChildren();
    RewardCardView::CreateInstance(go_CardHolder)
        ->ShowResearcher(researcher, true, ResearcherCardState::CollectedMinimal);
    txt_Name->SetText(researcher->Name);
    img_Target->SetSprite(ResearcherDescriptionFormatterBase::For(*researcher)->GetTargetIcon(*researcher));
    img_Science->SetSprite(iconService->GetIcon(std::string_view(balanceModel->MiscBalance.SoftCurrencyId)));
    ShowRarity();
    ShowDescription();
    go_Actions->SetActive(mode == ResearcherDetailsModalMode::Actions);

    if (!researcher->IsOwned.Value())
        return ShowState(State::NotFound);
    researcher->Quantity.Subscribe([this] { UpdateInteractionState(); }).AddTo(wiring);
    researcher->Level.Changes()
        .Delay(TimeSpan::FromSeconds(DESCRIPTION_REFRESH_SECONDS))
        .Subscribe([this] { ShowDescription(); })
        .AddTo(wiring);
}

void ResearcherDetailsModal::ShowRarity()
{
    const Rarity rarity = researcher->Rarity;
    const auto tint = [rarity](const Refs<Graphic>& graphics) {
        for (const auto& graphic : graphics)
            Paint(graphic, RarityUtils::GetTriColor(rarity));
    };
    tint(rarityTinted);
    if (!balanceModel->IsEvergreen || rarity != Rarity::Common)
        tint(uncommonTinted);
    if (rarity == Rarity::Supreme)
        tint(supremeTinted);

    const std::string name = ResearcherConstants::GetRarityName(rarity);
    txt_Rarity->SetText(balanceModel->IsEvergreen
                            ? name
                            : Translate(Format("{0}.name", universe->ActiveLte->ThemeId)) + " - " + name);
    // The rarity colours the face alone, and the texts keep the ink outline of every title. The rarity's own
    // text style outlines in a shade of its colour, which on the banner of that colour read too faintly.
    const Color face = RarityUtils::GetTextColor(rarity)->Material->FaceColor;
    txt_Rarity->SetColor(face);
    txt_Name->SetColor(face);
}

void ResearcherDetailsModal::ShowDescription()
{
    txt_Description->SetText(
        ResearcherDescriptionFormatterBase::For(*researcher)->GetFormattedDescription(*researcher));
}

void ResearcherDetailsModal::UpdateInteractionState()
{
    if (researcherService->IsResearcherAtMaxLevel(*researcher))
        return ShowState(State::MaxLevel);

    const int held = researcher->Quantity.Value();
    const int needed = researcherService->GetNumCardsForNextResearcherLevel(*researcher);
    const bool ready = researcherService->IsLevelUpReady(*researcher, held);
    img_ProgressFill->SetFillAmount(static_cast<float>(held) / static_cast<float>(needed));
    Paint(img_ProgressFill, ready ? TovrikColors::UpgradeTriColor : TovrikColors::RankTriColor);
    txt_CardCount->SetText(Format(ResearcherRewardCardView::CARD_COUNT_FORMAT, held, needed));
    txt_CopiesNeeded->SetText(ready ? Translate(LEVEL_UP_HERO)
                                    : ResearcherConstants::GetCopiesToPromotionText(needed - held));
    txt_ScienceCost->SetText(
        ResearcherEffectFormatting::GeneralNumber(researcherService->GetCostForLevelUp(*researcher)));
    go_Glow->SetActive(researcherService->CanLevelUpResearcher(*researcher, held));
    SetConfirmAllowed(ready);
    ShowState(ready ? State::UpgradeReady : State::InProgress);
}

void ResearcherDetailsModal::ShowState(State state)
{
    using ResearcherEffectFormatting::EffectState;
    const bool levelling = state == State::InProgress || state == State::UpgradeReady;
    const bool notFound = state == State::NotFound;
    go_LevelProgress->SetActive(levelling);
    go_LevelUp->SetActive(levelling);
    go_MaxLevel->SetActive(state == State::MaxLevel);
    go_VisitShop->SetActive(notFound && researcher->Rarity != Rarity::Event);
    go_VisitEvent->SetActive(notFound && researcher->Rarity == Rarity::Event);
    btn_VisitStore->SetInteractable(StoreItemService::StoreUnlocked);

    const EffectState found =
        state == State::UpgradeReady ? EffectState::UpgradeReady : EffectState::InProgress;
    effectView->WireResearcherModel(*researcher, notFound ? EffectState::NotFound : found,
                                    researcherService->IsResearcherAtMaxLevel(*researcher));
}

void ResearcherDetailsModal::Upgrade()
{
    BlockConfirmationTimed();
    const double cost = researcherService->GetCostForLevelUp(*researcher);
    if (cost > researcherService->Science().Value()) {
        const auto visitStore = [this](TargetHeaders section) {
            CloseModal();
            showStore->Handle({section});
        };
        showInsufficientCurrency->Handle({.Currency = "SC",
                                          .Cost = cost,
                                          .ShowStoreHandler = Lifetime().Guard(visitStore),
                                          .PurchaseCompleteHandler = Lifetime().Guard([this] { Upgrade(); }),
                                          .CancelledHandler = {}});
        return;
    }

    if (!celebration)
        celebration = Template::Require(ResearcherUpgradeCelebrationView::TEMPLATE_PATH)
                          .Instantiate<ResearcherUpgradeCelebrationView>(Object());
    const int level = researcher->Level.Value();
    celebration->Show(*researcher, researcher->GetPowerForLevel(level),
                      researcher->GetPowerForLevel(level + 1),
                      Lifetime().Guard([this] { rankUp->Handle({researcher}); }));
}

} // namespace Tovrik
