/*
 * Keeps the reward list in step with the view model's two tier lists and draws the endless tier at
 * its end. Rows from both lists share one map keyed by tier id, which the removal, animation and
 * scrolling code all use to find them. The first setup builds rows from what the lists already
 * hold and then follows their changes. Showing the tab schedules a scroll and, when there is
 * something new, starts the sequence that lights up tiers reached since the last visit.
 */
#include "events/track/views/RewardTrackView.h"

#include "events/track/ISpecOpsRewardService.h"
#include "events/track/RewardTrackViewModels.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr float CATCH_UP_DELAY = 0.5f;
constexpr float CATCH_UP_STEP = 0.25f;
/// For the layout to settle.
constexpr double SCROLL_DELAY = 0.1;

} // namespace

void RewardTrackSkipTierView::ShowContent(bool shown)
{
    // After Start has moved the content under another parent, switching this object no longer
    // switches the content, so both are set.
    content->SetActive(shown);
    SetActive(shown);
}

void RewardTrackView::OnCreated()
{
    viewModel->WireData(Lifetime().Guard([this] { UpdateToCurrentTier(); }));
    FollowTiers(true);
    FollowTiers(false);
    viewModel->AvailableTiers.ObserveReset()
        .Subscribe([this] {
            // A sequence still waiting would look up rows by id and could animate rows of the next
            // track that reuse those ids. The reset of the reached list clears locked rows too, as
            // the map holds both kinds.
            catchUp.Kill();
            while (!rows.empty())
                RemoveRow(rows.begin()->first);
        })
        .AddTo(Lifetime());
    BindMaxTier();
}

void RewardTrackView::FollowTiers(bool reached)
{
    const auto& tiers = reached ? viewModel->AvailableTiers : viewModel->LockedTiers;
    // Rows for tiers already present are made here, because the subscriptions below deal with
    // later changes.
    for (const auto& tier : tiers)
        PlaceRow(*tier, reached);
    tiers.ObserveAdd()
        .Subscribe([this, reached](const auto& added) { PlaceRow(*added.Value, reached); })
        .AddTo(Lifetime());
    tiers.ObserveRemove()
        .Subscribe([this](const auto& removed) { RemoveRow(removed.Value->TierId); })
        .AddTo(Lifetime());
}

// The window may be open before the first track exists and while a season ends, so nothing is set just once.
void RewardTrackView::BindMaxTier()
{
    txt_Desc->SetText(Translate("resource.scientist.plural"));
    viewModel->MaxTierInfo
        .Subscribe([this](const std::shared_ptr<MaxTierRewardInfo>& info) {
            if (!info)
                return;
            txt_Body->SetText(
                TranslateFormat(LOC_BODY, info->AmountOfPointsToEarnPerReward(), info->PerStackRewardValue));
            img_RewardIcon->SetSprite(icons->GetIcon(info->ScienceReward));
        })
        .AddTo(Lifetime());
    viewModel->IsMaxTier
        .Subscribe([this](bool isMax) {
            rewardTrackSkipTierView->ShowContent(!isMax);
            txt_Header->SetText(Translate(isMax ? LOC_HEADER_MAX_TIER : LOC_HEADER_NOT_MAX_TIER));
            // The fill is emptied at the top tier and full before it.
            rewardTrackFill->SetFillAmount(isMax ? 0 : 1);
        })
        .AddTo(Lifetime());
    viewModel->ClaimButtonAvailable.BindToInteractable(btn_Claim).AddTo(Lifetime());
    viewModel->MaxTierRewardValue.BindTo(txt_Quantity).AddTo(Lifetime());
    viewModel->MaxTierStackedRewardCount
        .Subscribe([this](int stacks) {
            txt_NumStackedRewards->SetText(std::to_string(stacks));
            go_StackedRewardCountBadge->SetActive(stacks > 0);
        })
        .AddTo(Lifetime());
    btn_Claim->Clicked().Subscribe([this] { viewModel->ClaimMaxTierReward(); }).AddTo(Lifetime());
}

void RewardTrackView::PlaceRow(const RewardTrackTierViewModel& tier, bool reached)
{
    const auto row = tierTemplate->Instantiate<RewardTrackTierView>(reached ? tform_AvailableTiersParent
                                                                            : tform_LockedTiersParent);
    // A tier above the last seen index is wired as unseen even if it is reached, so that
    // UpdateToCurrentTier can unlock it visibly later.
    row->WireData(tier, viewModel->LastSeenTierIndex() >= tier.TierId);
    // Assigning replaces the handle without destroying an earlier row, so a tier changing lists
    // must leave the old one before it enters the new one.
    rows[tier.TierId] = row;
}

void RewardTrackView::RemoveRow(int tierId)
{
    // Unknown ids give an empty node and are ignored.
    if (const auto row = rows.extract(tierId)) {
        row.mapped()->SetActive(false);
        row.mapped()->Object().Destroy();
    }
}

void RewardTrackView::ShowRewardTrack()
{
    // The target tier is read now, before the call below moves the last seen tier on.
    scrollWait = Scheduler::After(
        TimeSpan::FromSeconds(SCROLL_DELAY),
        Lifetime().Guard([this, tierId = viewModel->GetTierIDToScrollTo()] { ScrollTo(tierId); }));
    if (viewModel->ShouldAnimateToNewTier())
        UpdateToCurrentTier();
}

void RewardTrackView::UpdateToCurrentTier()
{
    const int newest = viewModel->CurrentTierIndex() - 1;
    catchUp = Sequence(Lifetime());
    catchUp.AppendInterval(CATCH_UP_DELAY);
    // With last seen 2 and current index 6, newest is 5: tiers 3, 4 and 5 light up after 0.5, 0.75
    // and 1 second, and tier 5 alone is told it is the last.
    for (int tierId = viewModel->LastSeenTierIndex() + 1; tierId <= newest; ++tierId) {
        catchUp.AppendCallback([this, tierId, newest] {
            if (const auto row = rows.find(tierId); row != rows.end())
                row->second->AnimateUnlockedState(tierId == newest);
        });
        catchUp.AppendInterval(CATCH_UP_STEP);
    }
    // Must follow the loop, which starts from the old last seen value.
    viewModel->UpdateLastSeenTier();
}

void RewardTrackView::ScrollTo(int tierId)
{
    const auto row = rows.find(tierId);
    const Handle<SceneObject> content = scrollRect->Content();
    const float range = content->Height() - scrollRect->Viewport()->Height();
    // A range of zero or less means that all the content fits, and would also spoil the division
    // below.
    if (row == rows.end() || range <= 0)
        return;
    const float depth = std::abs(content->ToLocal(row->second->Object().Position()).Y);
    // Position 1 is the top. With a range of 600, a depth of 400 and padding of 100, the result is
    // 1 - 300 / 600 = 0.5; a row nearer the top than the padding clamps to 1.
    const float position = std::clamp(1 - (depth - static_cast<float>(*topPadding)) / range, 0.f, 1.f);

    KillTween();
    scrollTween =
        Tweens::To(
            Lifetime(), [this] { return scrollRect->VerticalNormalizedPosition(); },
            [this](float value) { scrollRect->SetVerticalNormalizedPosition(value); }, position, tweenTime)
            .SetEase(ParseEase(*ease).value_or(Ease::OutCubic));
}

} // namespace Tovrik
