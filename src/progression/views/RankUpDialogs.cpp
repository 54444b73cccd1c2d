/*
 * Runs the two dialogs that stand between a tap on the rank-up button and the rank-up itself. The
 * confirmation previews the next rank, then either hands a stored command to the warning handler
 * or opens RankUpModal. The warning shows what is unclaimed, starts the science particles and lets
 * its view model claim and rank up.
 */
#include "progression/views/RankUpDialogs.h"

#include "core/NumberFormat.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "progression/RewardIcons.h"
#include "progression/ranks/RankUpWarningViewModel.h"
#include "progression/views/CareerViews.h"
#include "progression/views/RankUpModal.h"
#include "runtime/Rounding.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void RankUpConfirmView::Start()
{
    CloseOnClick(btn_Close);
    btn_Confirm->Clicked().Subscribe([this] { CloseWith([this] { Confirm(); }); }).AddTo(Lifetime());

    const RankModel& current = *gameModel->Rank.Value();
    // At the last rank there is no next one, so the current rank stands on both sides.
    const RankModel& next = current.NextRank ? *current.NextRank : current;
    txt_CurrentRankNum->SetText(std::to_string(current.Rank));
    txt_NextRankNum->SetText(std::to_string(next.Rank));
    ShowRankIcon(img_NextRank, next.Rank);
    ShowCapsule(next);
    cardRewardView->SetActive(!ResearchersUnlockedAt(*gameModel, next.Rank).empty());
}

// For any other kind of reward the whole capsule block is hidden and its labels are left
// untouched.
void RankUpConfirmView::ShowCapsule(const RankModel& next)
{
    capsuleRewardView->SetActive(next.RewardType == RewardType::Gacha);
    if (next.RewardType != RewardType::Gacha)
        return;
    // The name is looked up by the mimicked id, so "big" would give the key "gacha.big.name",
    // while the icon below is built from the reward's own id.
    const std::string name =
        Translate(Format("gacha.{0}.name", gachaService->GetMimickedGachaId(next.RewardId)));
    txt_CapsuleName->SetText(TranslateFormat("rank.up.capsule.name", next.Rank, name));
    txt_CapsuleQuantity->SetText("x1");
    img_Capsule->SetSprite(
        iconService->GetIcon(RewardIconId({RewardType::Gacha, next.RewardId, 1}, *gachaService)));
}

void RankUpConfirmView::Confirm()
{
    if (navigationService->WindowOpen())
        navigationService->CloseWindow();
    // A stored warning replaces both the cheer and RankUpModal.
    if (warning)
        return warningHandler->Handle(*warning);
    audioController->PlaySfxOneShot(*aud_ConfirmCheerAudio);
    navigationService->CreateModal<RankUpModal>();
}

// Must run before the claim button can be pressed, because ClaimAndRankUp reads the view model
// without a null check.
void RankUpWarningView::Setup(std::shared_ptr<RankUpWarningViewModel> newViewModel)
{
    viewModel = std::move(newViewModel);
    go_XPUnclaimed->SetActive(viewModel->UnclaimedScience > 0);
    txt_XPWarningText->SetText(CurrencyString(viewModel->UnclaimedScience));
    img_ScienceIcon->SetSprite(viewModel->ScienceIcon);
    go_MissionsUnclaimed->SetActive(viewModel->UnclaimedMissionsCount > 0);
    txt_MissionsWarningText->SetText("x" + CurrencyString(viewModel->UnclaimedMissionsCount));
    img_MissionIcon->SetSprite(viewModel->UnclaimedGachaIcon);
}

void RankUpWarningView::Start()
{
    CloseOnClick(btn_CloseButton);
    btn_ClaimAndRankUp->Clicked()
        .Subscribe([this] { CloseWith([this] { ClaimAndRankUp(); }); })
        .AddTo(Lifetime());
}

void RankUpWarningView::ClaimAndRankUp()
{
    // Read before the claim, so the particles carry the amount that was pending.
    const double science = viewModel->UnclaimedScience;
    ParticleCanvas::CreateInstance()
        ->Init(viewModel->ScienceIcon)
        .SetEndTarget(ParticleCanvas::Targets::TOP_BAR_SCIENCE)
        .SetParticleCount(RoundToInt(std::min<double>(science, MAX_PARTICLE_COUNT)))
        .SetRewardAmount(science)
        .Animate();
    viewModel->ClaimRewardsAndRankUp();
}

} // namespace Tovrik
