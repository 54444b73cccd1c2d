/*
 * Drives the rank bar from its view model: two sliders and a counter while missions are open, then
 * a rank-up button, an automatic rank-up or the last-rank view. OnRank chooses between the
 * progress view and the last-rank view, and readiness changes decide what the progress view turns
 * into. The subscriptions of the current view share missionDisposables, which is cleared on each
 * switch so that the two views never write to the same widgets together.
 */
#include "progression/views/RankProgressView.h"

#include "model/progression/RankModel.h"
#include "progression/RewardIcons.h"
#include "progression/ranks/RankProgressViewModel.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizedText.h"
#include "ui/navigation/INavigationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

/// A bar that has begun is always long enough to be seen.
float BarLength(float progress)
{
    // Maps progress above 0 onto the range from 0.15 to 1: 0.01 gives 0.1585, 0.5 gives 0.575 and
    // 1 gives 1. Larger values are cut to 1, and 0 or less leaves the bar empty.
    return progress > 0 ? std::min(0.15f + 0.85f * progress, 1.0f) : 0;
}

} // namespace

void RankUpButtonView::UpdateRankUpText(bool isMaxRank)
{
    // UpdateLteRewardIcon hides this label, so it has to be turned on again here.
    txt_RankUpButton->SetActive(true);
    txt_RankUpButton->Require<LocalizedText>()->SetToken(isMaxRank ? "coming.soon" : "prestige");
}

void RankUpButtonView::UpdateLteRewardIcon(std::shared_ptr<Sprite> sprite)
{
    if (img_LteRewardIcon)
        img_LteRewardIcon->SetSprite(std::move(sprite));
    txt_RankUpButton->SetActive(false);
}

void RankProgressView::Start()
{
    // These defaults come before the subscriptions, because the first rank may arrive during
    // Subscribe and lead straight to ShowMaxRankView, whose leaderboard they would hide again.
    leaderboardProgress->SetActive(false);
    rankUpButtonView->SetActive(false);
    ShowPositionMarker(false);
    viewModel->MonitoredRank()
        .Subscribe([this](const std::shared_ptr<RankModel>& rank) { OnRank(*rank); })
        .AddTo(Lifetime());
    rankUpButtonView->Button()
        ->Clicked()
        .Subscribe(
            [this] { IsEvergreen() ? viewModel->ConfirmEvergreenRankUp() : viewModel->ShowCareerWindow(); })
        .AddTo(Lifetime());
    // Follows the rank subscription, since the first rank turns the button's caption on and the
    // reward icon has to turn it off.
    if (!IsEvergreen())
        FollowLteReward();
}

bool RankProgressView::IsEvergreen() const
{
    return viewModel->BalanceType() == BalanceType::Evergreen;
}

void RankProgressView::FollowLteReward()
{
    // Without a reward the icon gets a null sprite and the green check is shown instead.
    const auto show = [this](const std::optional<RewardModel>& reward) {
        rankUpButtonView->UpdateLteRewardIcon(
            reward ? iconService->GetIcon(RewardIconId(*reward, *gachaService)) : nullptr);
        img_GreenCheck->SetActive(!reward);
    };
    viewModel->LteRankReward().Subscribe(show).AddTo(Lifetime());
}

void RankProgressView::OnRank(const RankModel& rank)
{
    const auto button = rankUpButtonView->Button();
    // Done before the early return, because an event's readiness disables the button and the next
    // rank usually keeps the same view.
    button->SetEnabled(true);
    // From rank 3 to 4 the view stays the same and its subscriptions go on serving the new rank.
    // An empty optional equals neither true nor false, so the first rank always passes.
    if (isMaxRankViewVisible == rank.IsMaxRank)
        return;

    // The evergreen game's last rank has missions of its own, which keep the bar going for a while.
    const bool hasMissionsLeft = IsEvergreen() && viewModel->MissionsClaimed().Value() < rank.Missions;
    // With 4 of 10 missions claimed, the evergreen game's last rank still shows the bar; with 10
    // claimed it goes to the last-rank view.
    if (rank.IsMaxRank && !hasMissionsLeft)
        return ShowMaxRankView();
    isMaxRankViewVisible = false;
    rankUpButtonView->UpdateRankUpText(false);
    button->SetInteractable(true);
    FollowProgress();
}

void RankProgressView::FollowProgress()
{
    missionDisposables.Clear();
    // The slider handle is captured by copy, because the subscription outlives this call.
    const auto fill = [this](const Observable<float>& progress, Handle<Slider> slider) {
        slider->SetActive(true);
        progress.Subscribe([slider](float share) { slider->SetValue(BarLength(share)); })
            .AddTo(missionDisposables);
    };
    fill(viewModel->MissionsUnlockedProgress(), unlockProgressSlider);
    fill(viewModel->MissionsClaimedProgress(), claimProgressSlider);

    const auto count = [this](double claimed, int needed, Unit) {
        return TranslateFormat(progressToken, claimed, needed);
    };
    // CombineLatest waits for a value from every source, so StartWith supplies one for the
    // language; otherwise the counter would stay blank until the language changed.
    CombineLatest(count, viewModel->MissionsClaimed(), viewModel->MissionsToComplete(),
                  LocalizationService::Instance()->LocalizationChangedSecond().StartWith({}))
        .BindTo(txt_Progress)
        .AddTo(missionDisposables);
    // A repeated true would raise the animation signal again and restart the effects.
    viewModel->RankUpReady()
        .DistinctUntilChanged()
        .Subscribe(
            [this](bool ready) { IsEvergreen() ? OnEvergreenReadiness(ready) : OnEventReadiness(ready); })
        .AddTo(missionDisposables);
}

void RankProgressView::OnEvergreenReadiness(bool ready)
{
    // ShowMaxRankView also drops the subscription that is calling this method, so no later
    // readiness can bring the bar back.
    if (ready && viewModel->MonitoredRank().Value()->IsMaxRank) {
        // The "coming soon" button stands where the bar was, as at a rank-up.
        ShowMaxRankView();
        claimProgressSlider->SetActive(false);
        return;
    }
    rankUpButtonView->SetActive(ready);
    txt_Progress->SetActive(!ready);
    claimProgressSlider->SetActive(!ready);
    ShowComplete(ready, ready);
    // Raised last, when the button is already active and the effects can scale it.
    if (ready)
        rankUpAnimationStarted.OnNext(true);
}

void RankProgressView::OnEventReadiness(bool ready)
{
    ShowComplete(ready, ready);
    if (ready) {
        rankUpAnimationStarted.OnNext(false);
        // The automatic rank-up takes over from here.
        rankUpButtonView->Button()->SetEnabled(false);
    }
}

void RankProgressView::ShowComplete(bool complete, bool withArrow)
{
    Object().SetProperty("complete", complete);
    img_RankUpArrow->SetActive(withArrow);
}

void RankProgressView::ShowMaxRankView()
{
    isMaxRankViewVisible = true;
    // Must precede the placement subscription below, which goes into the same container.
    missionDisposables.Clear();
    ShowComplete(true, false);
    if (img_RankUpButtonEffect)
        img_RankUpButtonEffect->SetActive(false);
    rankUpButtonView->UpdateRankUpText(true);
    rankUpButtonView->SetActive(IsEvergreen());
    rankUpButtonView->Button()->SetInteractable(!IsEvergreen());
    txt_Progress->SetActive(!IsEvergreen());
    // Every rank is earned: the bar stays full.
    claimProgressSlider->SetActive(true);
    claimProgressSlider->SetValue(1);
    // The evergreen game keeps its inert "coming soon" button; an event goes on to replace both
    // sliders with the leaderboard.
    if (IsEvergreen())
        return;

    unlockProgressSlider->SetActive(false);
    claimProgressSlider->SetActive(false);

    txt_Progress->SetText(Translate("tradeitem.max"));
    leaderboardProgress->SetActive(true);
    // The marker moves only while the player can watch it.
    WhenAny(viewModel->LeaderboardProgress, navigationService->IsOnRoot())
        .Where([this] { return navigationService->IsOnRoot().Value(); })
        .Subscribe([this] { ShowPlacement(viewModel->LeaderboardProgress.Value()); })
        .AddTo(missionDisposables);
}

void RankProgressView::ShowPlacement(const LeaderboardProgress& progress)
{
    // Position 0 means no place yet: the spinner shows and the slider is left as it is.
    ShowPositionMarker(progress.Position != 0);
    if (progress.Position == 0)
        return;
    txt_LeaderboardPosition->SetText(progress.FormattedProgress);
    // Two tweens must not drive the slider at once. The new one starts from wherever the old one
    // left it.
    placementTween.Kill();
    // First place fills the bar whatever its normalized position; any other place uses that value.
    placementTween = Tweens::To(
        Lifetime(), [this] { return leaderboardProgress->Value(); },
        [this](float value) { leaderboardProgress->SetValue(value); },
        progress.Position == 1 ? 1 : progress.NormalizedGlobalPosition, MAX_RANK_LEADERBOARD_TWEEN_DURATION);
}

void RankProgressView::ShowPositionMarker(bool placed)
{
    img_LeaderboardPositionMarker->SetColor(placed ? *positionMarkerEnabled : *positionMarkerDisabled);
    go_Spinner->SetActive(!placed);
    txt_LeaderboardPosition->SetActive(placed);
}

} // namespace Tovrik
