/*
 * Shows a tier and its two rewards from their view models. WireData copies the plain fields once
 * and subscribes to the reactive ones, so the view models must be filled before it runs, and a
 * view is wired once. A tier first appears in its final look, without motion; AnimateUnlockedState
 * plays the change to unlocked later.
 */
#include "events/track/views/RewardTrackTierView.h"

#include "engine/ObjectTweens.h"
#include "events/track/RewardTrackViewModels.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/widgets/QelSlicedFilledImage.h"

namespace Tovrik {
namespace {

constexpr const char* DISABLED_TIER_TEXT = "AzoBlackItalic Root White Text";
constexpr const char* ENABLED_TIER_TEXT = "AzoBlackItalic Rank White Text";
constexpr float UNLOCK_SECONDS = 0.25f;
constexpr float SPARK_SECONDS = 0.2f;

} // namespace

void RewardTrackRewardView::WireData(const std::shared_ptr<RewardTrackRewardViewModel>& viewModel)
{
    img_Reward->SetActive(!viewModel->IsTintable);
    img_Reward_Tintable->SetActive(viewModel->IsTintable);
    if (viewModel->IsTintable)
        img_Reward_Tintable->SetSprite(viewModel->RewardIcon);
    else
        img_Reward->SetSprite(viewModel->RewardIcon);
    // The main tone alone, or the picture would lose its outline.
    if (viewModel->RewardTint)
        img_Reward_Tintable->SetMainColor(viewModel->RewardTint->MainColor);
    txt_Quantity->SetText(viewModel->RewardQuantity);
    Paint(txt_Quantity, viewModel->RewardQuantityColor);
    txt_Desc->SetText(viewModel->RewardDesc);

    viewModel->ShowCheckmark.BindToActive(go_ClaimedCheckmark).AddTo(Lifetime());
    viewModel->ShowClaimButton.BindToActive(btn_Claim).AddTo(Lifetime());
    // The info button takes over whenever a gacha reward can't be claimed. IsGacha is captured at
    // wiring, so a later change to it has no effect here.
    viewModel->ClaimButtonInteractable
        .Subscribe([this, isGacha = viewModel->IsGacha](bool claimable) {
            btn_Claim->SetInteractable(claimable);
            btn_GachaInfo->SetActive(isGacha && !claimable);
        })
        .AddTo(Lifetime());
    // The handlers hold the shared pointer, which keeps the view model alive as long as the
    // subscriptions.
    btn_Claim->Clicked().Subscribe([viewModel] { viewModel->ClaimReward(); }).AddTo(Lifetime());
    btn_GachaInfo->Clicked()
        .Subscribe([this, viewModel] { viewModel->OnGachaInfoClicked(trn_InfoContainer); })
        .AddTo(Lifetime());
}

void RewardTrackTierView::WireData(const RewardTrackTierViewModel& viewModel, bool startUnlocked)
{
    Object().SetName("Tier" + std::to_string(viewModel.DisplayTierId()));
    txt_TierId->SetText(std::to_string(viewModel.DisplayTierId()));
    rewardViewFree->WireData(viewModel.FreeRewardViewModel);
    rewardViewPremium->WireData(viewModel.PremiumRewardViewModel);
    OnIsUnlockedChanged(startUnlocked);
    viewModel.ShowPremiumLock.BindToActive(go_premiumLock).AddTo(Lifetime());
}

void RewardTrackTierView::OnIsUnlockedChanged(bool unlocked)
{
    // The cover hides the lit rail at 1 and bares it at 0.
    verticalFill->SetFillAmount(unlocked ? 0 : 1);
    PaintNumber(unlocked);
}

void RewardTrackTierView::PaintNumber(bool unlocked)
{
    Paint(img_TierBG, (unlocked ? enabledTheme : disabledTheme)->GetTriColor());
    Paint(txt_TierId,
          ThemeService::Instance().GetTextColorTheme(unlocked ? ENABLED_TIER_TEXT : DISABLED_TIER_TEXT));
}

void RewardTrackTierView::AnimateUnlockedState(bool isCurrentTier)
{
    // The cover shrinks over 0.25 s and the number is repainted halfway, at 0.125 s. For the
    // current tier the sparks start at 0.25 s and the energy effect 0.2 s later, at 0.45 s.
    Sequence unlock(Lifetime());
    unlock.Append(DOFillAmount(verticalFill, 0, UNLOCK_SECONDS)).InsertCallback(UNLOCK_SECONDS / 2, [this] {
        PaintNumber(true);
    });
    if (isCurrentTier)
        unlock.AppendCallback([this] { go_SparkEffect->SetActive(true); })
            .AppendInterval(SPARK_SECONDS)
            .AppendCallback([this] { go_EnergyEffect->SetActive(true); });
}

void RewardTrackClaimButtonArrowBounce::OnCreated()
{
    // One round takes 0.65 s out and 0.4 s back to no displacement, 1.05 s in all. It's built once
    // and left paused; OnEnable restarts it and OnDisable pauses it, so a hidden arrow doesn't
    // keep moving.
    sequence = Sequence(Lifetime());
    sequence.Append(TweenDisplacement(&Object(), {distance, 0}, 0.65f).SetEase(Ease::InQuad))
        .Append(TweenDisplacement(&Object(), {}, 0.4f).SetEase(Ease::OutQuad))
        .SetLoops(Tween::FOREVER)
        .Pause();
}

} // namespace Tovrik
