/*
 * Turns a researcher and a card state into visible parts, then keeps them in step with the model.
 * `Show` must come first, since it stores the researcher that the other steps dereference;
 * `SetState` then picks the portrait, lays out the parts and subscribes to changes. The layout
 * sets a plain starting point, and the level and card checks that follow switch parts on or off
 * over it, so their order matters. Subscriptions last until the next `Show`, `SetState` or `Hide`,
 * or until the last level is reached.
 */
#include "rewards/researchers/views/ResearcherRewardCardView.h"

#include "engine/widgets/GraphicTweens.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/ResearcherControllers.h"
#include "rewards/researchers/ResearcherDescriptions.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/RewardUtils.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

using enum ResearcherCardState;

constexpr float DUPE_FADE_SECONDS = 0.1f;
constexpr const char* UNKNOWN_PORTRAIT = "BundledAssets/Default/Default Researcher";

template <class... States>
bool IsOneOf(ResearcherCardState state, States... states)
{
    return ((state == states) || ...);
}

} // namespace

ResearcherRewardCardView& ResearcherRewardCardView::Show(std::shared_ptr<ResearcherModel> model,
                                                         bool allowFireEffect)
{
    // The old subscriptions read the `researcher` member when they fire, so they must go before it
    // changes; otherwise the previous model would repaint the new one's card.
    following.Clear();
    // Without a portrait, `ShowPortrait` can't take its early return, so the next `SetState` draws
    // the new researcher even if the state stays the same.
    assignedPortrait = nullptr;
    canPlayFire = allowFireEffect;
    researcher = std::move(model);
    SetActive(true);
    HideDupeCount();
    txt_Name->SetText(researcher->Name);
    img_Industry->SetSprite(ResearcherDescriptionFormatterBase::For(*researcher)->GetTargetIcon(*researcher));
    ShowEffectIcon();
    return *this;
}

// Capsule researchers get a sprite, the others a text icon. A capsule researcher without exactly
// one target keeps the old sprite, which does no harm because `LayOut` hides the effect part in
// that case.
void ResearcherRewardCardView::ShowEffectIcon()
{
    const bool isCapsule = IsGachaModType(researcher->ModType);
    txt_Effect->SetActive(!isCapsule);
    img_Effect->SetActive(isCapsule);
    if (!isCapsule)
        txt_Effect->SetText(ResearcherEffectFormatting::GetFormattedIcon(*researcher));
    else if (researcher->TargetIds.size() == 1)
        img_Effect->SetSprite(RewardUtils::GetIconSpriteForReward(researcher->TargetIds[0], RewardType::Gacha,
                                                                  *gachaService, *iconService));
}

ResearcherRewardCardView& ResearcherRewardCardView::SetState(ResearcherCardState newState,
                                                             bool canShowNewFlag, int quantityOverride)
{
    // Runs before `state` is assigned, because it compares the old state with the new one.
    ShowPortrait(newState);
    state = newState;
    go_New->SetActive(canShowNewFlag && researcher->IsNewCard);
    LayOut();
    Follow(quantityOverride);
    return *this;
}

void ResearcherRewardCardView::ShowPortrait(ResearcherCardState newState)
{
    const bool mystery = newState == MysteryTall;
    // Only a change into or out of `MysteryTall` needs new art once a portrait is assigned:
    // `CollectedMinimal` to `CollectedDetailed` returns here. After `Show` and `MysteryTall` no
    // portrait is assigned yet, so a following `Locked` goes on and loads it.
    if (assignedPortrait && mystery == (state == MysteryTall))
        return;
    if (!mystery)
        assignedPortrait = ThemeService::Instance().GetResearcher(researcher->Id);
    img_Portrait->SetSprite(assignedPortrait ? assignedPortrait : Sprite::Load(UNKNOWN_PORTRAIT));

    // Border, well and count text take the colours of `Rarity::None`, so that a mystery card
    // doesn't give its rarity away.
    const Rarity rarity = mystery ? Rarity::None : researcher->Rarity;
    Paint(img_RarityBorder, RarityUtils::GetTriColor(rarity));
    Paint(img_ProgressWell, RarityUtils::GetTriColor(rarity));
    Paint(txt_DupeCount, RarityUtils::GetTextColor(rarity, false));
    if (mystery)
        StopFireEffect();
    else
        PlayRarityFire();
}

void ResearcherRewardCardView::LayOut()
{
    const bool mystery = state == MysteryTall;
    // The tall states are the two that show progress plus `NotFoundDetailedTall` and
    // `MysteryTall`, at 470; `Locked`, for one, gets 414.
    const bool tall = ShowsProgress() || IsOneOf(state, NotFoundDetailedTall, MysteryTall);
    const bool detailed = ShowsProgress() || IsOneOf(state, NotFoundDetailed, NotFoundDetailedTall);
    // Event researchers show no effect icon, and a capsule researcher shows one for a single
    // target: with two targets there is no one sprite to stand for both.
    const bool hasEffectIcon = researcher->Rarity != Rarity::Event &&
                               (!IsGachaModType(researcher->ModType) || researcher->TargetIds.size() == 1);

    Object().SetProperty("cardHeight", tall ? DETAILED_CARD_HEIGHT : STANDARD_CARD_HEIGHT);
    txt_Name->SetActive(!mystery);
    go_Lock->SetActive(state == Locked);
    go_Unlock->SetActive(state == Locked);
    go_Icons->SetActive(detailed);
    go_Industry->SetActive(detailed);
    go_Effect->SetActive(detailed && hasEffectIcon);
    img_ProgressWell->SetActive(tall);
    img_ProgressFill->SetActive(!mystery);
    img_LevelBackground->SetActive(!IsOneOf(state, Locked, NotFoundDetailed, MysteryTall));
    txt_CardCount->SetActive(ShowsProgress());
    txt_NotAvailable->SetActive(IsOneOf(state, NotFoundDetailedTall, MysteryTall));
    go_NotFoundTint->SetActive(IsOneOf(state, Locked, NotFoundMinimal, NotFoundDetailed));
    go_LevelUpBar->SetActive(state == CollectedDetailed);
    // Cleared here because the level-up check returns early for `MysteryTall`, which would leave
    // the marker of an earlier state on the card.
    go_Promote->SetActive(false);

    if (state == Locked)
        txt_UnlockRank->SetText(ResearcherConstants::GetFormattedRankText(researcher->PlayerRankUnlock));
    Paint(txt_UnlockRank, RarityUtils::GetTextColor(mystery ? Rarity::None : researcher->Rarity));
    txt_NotAvailable->SetText(Translate(mystery ? MYSTERY_TOKEN : NOT_FOUND_TOKEN));
    Paint(txt_NotAvailable,
          mystery ? TovrikColors::HudTextWhite : RarityUtils::GetTextColor(researcher->Rarity, false));
}

// At the last level nothing is subscribed. Below it the level is followed in any state, but
// science and quantity only if the card shows the researcher's own quantity in a collected state.
// An override such as 3 therefore stays at 3 when more cards come in.
void ResearcherRewardCardView::Follow(int quantityOverride)
{
    following.Clear();
    txt_Level->SetText(ResearcherConstants::GetFormattedLevelText(*researcher));
    if (CheckMaxRank())
        return;

    const bool ownQuantity = quantityOverride == OWN_QUANTITY;
    SetCardCountAndProgress(ownQuantity ? researcher->Quantity.Value() : quantityOverride);
    researcher->Level.Changes()
        .Subscribe([this] {
            txt_Level->SetText(ResearcherConstants::GetFormattedLevelText(*researcher));
            if (CheckMaxRank())
                following.Clear();
        })
        .AddTo(following);
    if (!ownQuantity || !(ShowsProgress() || state == CollectedMinimal))
        return;
    // Science can change whether the level-up is possible but not the number of cards, so the
    // count text is left alone.
    researcherService->Science()
        .Changes()
        .Subscribe([this] { CheckLevelUpReady(researcher->Quantity.Value()); })
        .AddTo(following);
    researcher->Quantity.Changes()
        .Subscribe([this](int quantity) {
            SetCardCount(quantity);
            CheckLevelUpReady(quantity);
        })
        .AddTo(following);
}

// A false result doesn't prove that the researcher is below the last level: `MysteryTall` also
// returns false, before the fire and level colours would reveal it. Must run after `LayOut`, which
// switches on the card count and level-up bar that this hides again.
bool ResearcherRewardCardView::CheckMaxRank()
{
    const bool atMax = researcherService->IsResearcherAtMaxLevel(*researcher);
    go_MaxLevelFrames->SetActive(atMax);
    txt_MaxLevel->SetActive(atMax && ShowsProgress());
    if (!atMax || state == MysteryTall)
        return false;

    go_Promote->SetActive(false);
    if (ShowsProgress()) {
        txt_CardCount->SetActive(false);
        img_ProgressFill->SetFillAmount(0);
        Paint(img_ProgressWell, rankContainer->GetTriColor());
        go_LevelUpBar->SetActive(false);
        HideUnlockContainer();
    }
    PlayRarityFire();
    Paint(img_LevelBackground, rankContainer->GetTriColor());
    Paint(txt_Level, TovrikColors::RankTextWhite);
    return true;
}

// A count below the held quantity is fine and lets a caller show an earlier moment. At the last
// level the count is checked against the quantity but not drawn.
ResearcherRewardCardView& ResearcherRewardCardView::SetCardCountAndProgress(int count)
{
    if (count > researcher->Quantity.Value())
        throw std::invalid_argument(
            Format("Card count [{0}] can't be higher than ResearcherModel.Quantity [{1}]", count,
                   researcher->Quantity.Value()));
    if (!CheckMaxRank()) {
        CheckLevelUpReady(count);
        SetCardCount(count);
    }
    return *this;
}

void ResearcherRewardCardView::SetCardCount(int count)
{
    // `NotFoundDetailedTall` passes too: its bar is filled although `LayOut` hides its count text.
    if (!ShowsProgress() && state != NotFoundDetailedTall)
        return;
    const int needed = researcherService->GetNumCardsForNextResearcherLevel(*researcher);
    // The casts keep the fraction: 3 cards of 4 fill 0.75, where integer division would give 0.
    img_ProgressFill->SetFillAmount(static_cast<float>(count) / static_cast<float>(needed));
    txt_CardCount->SetText(Format(CARD_COUNT_FORMAT, count, needed));
}

// Two answers drive the card. Having enough cards sets the colours of level, count and progress;
// being able to level up decides the rank fire, the promote marker and, in `CollectedDetailed`,
// the level-up bar. A card can therefore have its "enough" colours without the marker.
void ResearcherRewardCardView::CheckLevelUpReady(int count)
{
    if (state == MysteryTall)
        return;
    const bool enoughCards = researcherService->IsLevelUpReady(*researcher, count);
    const bool ready = researcherService->CanLevelUpResearcher(*researcher, count);

    // A locked card, or one shown without fire, burns neither for its rank nor for its rarity.
    if (!canPlayFire || state == Locked)
        StopFireEffect();
    else if (ready)
        PlayFire(rankFire->GetColor());
    else
        PlayRarityFire();

    const TriColorPtr progress = (enoughCards ? standardProgress : objectiveProgress)->GetTriColor();
    Paint(img_LevelBackground, progress);
    if (ShowsProgress())
        Paint(img_ProgressFill, progress);
    Paint(txt_CardCount,
          enoughCards ? TovrikColors::GreenTextWhite : RarityUtils::GetTextColor(researcher->Rarity, false));
    Paint(txt_Level, enoughCards ? TovrikColors::GreenTextWhite : TovrikColors::RankTextWhite);
    go_LevelUpBar->SetActive(ready && state == CollectedDetailed);
    go_Promote->SetActive(ready);
}

// Recolours a burning fire in place and starts the animation only from the inactive state.
// Otherwise each change of science or quantity would restart it.
void ResearcherRewardCardView::PlayFire(const AnimatedColorPtr& color)
{
    img_Fire->SetColorTheme(*color);
    img_Fire->CopyPropertiesToMaterial();
    if (!img_Fire->Object().IsActiveSelf()) {
        img_Fire->SetActive(true);
        img_Fire->Play();
    }
}

void ResearcherRewardCardView::PlayRarityFire()
{
    if (canPlayFire && ResearcherConstants::RarityHasFireEffect(researcher->Rarity))
        PlayFire(RarityUtils::GetFireColor(researcher->Rarity));
    else
        StopFireEffect();
}

bool ResearcherRewardCardView::ShowsProgress() const
{
    return IsOneOf(state, CollectedDetailed, CollectedDetailedNoRankUp);
}

ResearcherRewardCardView& ResearcherRewardCardView::ShowDupeCount(int count)
{
    HideUnlockContainer();
    // A fade still running from an earlier call would go on writing the alpha that is reset to 0
    // below.
    CompleteFadeTween();
    img_DupeCount->SetActive(true);
    Paint(img_DupeCount, RarityUtils::GetTriColor(researcher->Rarity));
    Paint(txt_DupeCount, RarityUtils::GetTextColor(researcher->Rarity, false));
    txt_DupeCount->SetText(Format(DUPE_COUNT_FORMAT, count));
    txt_DupeCount->SetAlpha(0);
    dupeFade = TweenAlpha(txt_DupeCount, 1, DUPE_FADE_SECONDS);
    return *this;
}

ResearcherRewardCardView& ResearcherRewardCardView::HideDupeCount()
{
    img_DupeCount->SetActive(false);
    return *this;
}

// `HideIsNew` doesn't bring the effect icon back; the next `SetState` does, through `LayOut`.
ResearcherRewardCardView& ResearcherRewardCardView::ShowIsNew()
{
    go_New->SetActive(true);
    go_Effect->SetActive(false);
    return *this;
}

ResearcherRewardCardView& ResearcherRewardCardView::HideIsNew()
{
    go_New->SetActive(false);
    return *this;
}

ResearcherRewardCardView& ResearcherRewardCardView::HideUnlockContainer()
{
    go_Unlock->SetActive(false);
    return *this;
}

// Deactivating the image is also what lets `PlayFire` start it afresh later.
ResearcherRewardCardView& ResearcherRewardCardView::StopFireEffect()
{
    img_Fire->SetActive(false);
    return *this;
}

ResearcherRewardCardView& ResearcherRewardCardView::CompleteFadeTween()
{
    dupeFade.Complete();
    return *this;
}

// Dropping the subscriptions keeps a hidden card from relighting its fire. The height returns to
// 470 so that the 414 of a short state doesn't linger, and `Researcher()` still returns the last
// one shown.
ResearcherRewardCardView& ResearcherRewardCardView::Hide()
{
    following.Clear();
    SetActive(false);
    Object().SetProperty("cardHeight", DETAILED_CARD_HEIGHT);
    return StopFireEffect().HideDupeCount();
}

} // namespace Tovrik
