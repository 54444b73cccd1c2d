/*
 * Derives what the gallery shows from the game model and two services: the lock, the season
 * countdown, progress along the reward track and the two counts of things to claim. The
 * constructor sets up the subscriptions, and properties bound early, such as SpecOpsUnlocked, feed
 * those that follow. Track progress passes through a tween into UpdateProgress, which writes the
 * bar and its text together so that they agree at each step. The operations are handed out as the
 * model's own collection, not as a copy.
 */
#include "events/specops/SpecOpsGalleryViewModel.h"

#include "core/NumberFormat.h"
#include "core/extensions/Countdown.h"
#include "events/specops/ISpecOpsService.h"
#include "events/track/ISpecOpsRewardService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/SupremePass.h"
#include "runtime/Combine.h"
#include "runtime/Rounding.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr float PROGRESS_SECONDS = 1;
constexpr double LARGEST_PLAIN_NUMBER = 999'999;

/// Signals at once, whenever the list changes, and whenever `member` changes in one of its items.
template <class Item, class Member>
Observable<Unit> WhenAnyItem(const ReactiveCollection<Item>& list, Member member)
{
    // Switch drops the subscriptions to the old items whenever the list changes and follows the
    // present ones. The list is held by reference and must outlive the observable, and its items
    // must not be null.
    return WhenAny(list.ObserveCountChanged(true), list.ObserveReset()).Switch([&list, member] {
        // Changes leaves out current values, so this one immediate signal reports the change of
        // the list itself, even when the list is now empty.
        std::vector<Observable<Unit>> changes{Observable<Unit>::Return({})};
        for (const Item& item : list)
            changes.push_back(((*item).*member).Changes().AsUnit());
        return Merge(changes);
    });
}

} // namespace

std::string SpecOpsProgressText(double total, float fraction)
{
    // Halves go to the even neighbour: a total of 5 at 0.5 is 2.5 and reads 2/5.
    const auto text = [](double number) {
        return NumberFormat::Convert(RoundHalfEven(number), LARGEST_PLAIN_NUMBER);
    };
    return text(total * fraction) + "/" + text(total);
}

SpecOpsGalleryViewModel::SpecOpsGalleryViewModel(std::shared_ptr<GameModel> game,
                                                 std::shared_ptr<BalanceModel> balance,
                                                 std::shared_ptr<ISpecOpsService> specOpsService,
                                                 std::shared_ptr<ISpecOpsRewardService> trackService,
                                                 std::shared_ptr<IconService> icons)
    : SpecOpsPointIcon(icons->GetIcon(ResourceConstants::SPECOPS_RESOURCE_ID)),
      MaxTierRewardIcon(icons->GetIcon(balance->MiscBalance.PrimaryResourceId)), gameModel(std::move(game)),
      specOps(std::move(specOpsService)), track(std::move(trackService))
{
    specOps->SpecOpsState()
        .Select([](SpecOpsState state) { return state == SpecOpsState::Unlocked; })
        .BindTo(SpecOpsUnlocked)
        .AddTo(lifetime);
    gameModel->SupremePassModel->PurchaseState
        .Select([](ESupremePassPurchaseState state) { return state == ESupremePassPurchaseState::Active; })
        .BindTo(SupremePassActive)
        .AddTo(lifetime);
    // Many tick values give the same text; dropping repeats avoids translating and showing it
    // again.
    const auto timeLeft = gameModel->PlayerSeasonModel->TicksRemaining
                              .Select([](std::int64_t ticks) { return ToCountdown(ticks); })
                              .DistinctUntilChanged();
    CombineLatest(
        [](const std::string& time, bool unlocked) {
            return unlocked ? TranslateFormat("tier.reward.resets.in", time) : std::string();
        },
        timeLeft, SpecOpsUnlocked)
        .BindTo(ResetTimer)
        .AddTo(lifetime);

    FollowTrack();
    CountWaitingOperations();
    CountWaitingTrackRewards();
}

int SpecOpsGalleryViewModel::UnlockRank() const
{
    return specOps->SpecOpsUnlockRank();
}

int SpecOpsGalleryViewModel::MaxSpecOps() const
{
    return specOps->MaxSpecOps();
}

const ReactiveCollection<SpecOpsModelPtr>& SpecOpsGalleryViewModel::ActiveSpecOps() const
{
    return gameModel->ActiveSpecOps;
}

Observable<SpecOpsModelPtr> SpecOpsGalleryViewModel::LteProgressSpecOpsModel() const
{
    return gameModel->SpecOpsLteProgressModel->SpecOpsModel;
}

void SpecOpsGalleryViewModel::FollowTrack()
{
    track->IsMaxTier().BindTo(IsMaxTier).AddTo(lifetime);
    const ReactiveProperty<int>& tier = gameModel->SpecOpsRewardTrackDataModel->TierIndex;
    // The index counts from zero, so index 0 reads "1".
    tier.Select([](int index) { return std::to_string(index + 1); }).BindTo(NextTierText).AddTo(lifetime);
    // Changes skips the tier the player is already on, so opening the gallery does not announce a
    // new one.
    tier.Changes().Subscribe([this] { NewTierReached.Set(true); }).AddTo(lifetime);

    // Set before the subscriptions, since the handler below reads it to write the text. It also
    // makes the bar start at the present share, not grow from zero.
    RewardProgress.Set(track->RewardProgress().Value());
    // A skipped tier may change the requirement and leave the share as it was.
    track->ActivePointsRequirement()
        .Subscribe([this] { UpdateProgress(RewardProgress.Value()); })
        .AddTo(lifetime);
    track->RewardProgress()
        .Changes()
        .Subscribe([this](float progress) { StartProgressTween(progress); })
        .AddTo(lifetime);
}

void SpecOpsGalleryViewModel::UpdateProgress(float progress)
{
    RewardProgress.Set(progress);
    ProgressText.Set(SpecOpsProgressText(track->ActivePointsRequirement().Value(), progress));
}

void SpecOpsGalleryViewModel::StartProgressTween(float progress)
{
    // A tween still running would go on writing its old values over the new ones.
    progressTween.Kill();
    // A smaller share, say 0.1 after 0.9, is shown at once so that the bar does not run backwards.
    if (progress < RewardProgress.Value())
        return UpdateProgress(progress);
    // Starts from the share on display, which may be halfway through the tween just ended, so the
    // bar does not jump.
    progressTween = Tweens::To(
        lifetime, [this] { return RewardProgress.Value(); }, [this](float value) { UpdateProgress(value); },
        progress, PROGRESS_SECONDS);
}

void SpecOpsGalleryViewModel::CountWaitingOperations()
{
    const ReactiveProperty<bool>& giftWaits = gameModel->DailyGiftsDataModel->RewardClaimable;
    WhenAny(WhenAnyItem(ActiveSpecOps(), &SpecOpsModel::Progress), giftWaits, SpecOpsUnlocked)
        .Subscribe([this, &giftWaits] {
            // Goes by progress because that is the member watched above. The event chain's
            // operation is held outside this list and is not counted.
            const auto done = std::ranges::count_if(
                ActiveSpecOps(), [](const auto& operation) { return operation->Progress.Value() >= 1; });
            // A waiting daily gift adds one: two finished operations and a gift make 3. While
            // operations are locked the count is 0, gift or not.
            NumSpecOpsReadyForClaim.Set(SpecOpsUnlocked.Value() ? static_cast<int>(done) + giftWaits.Value()
                                                                : 0);
        })
        .AddTo(lifetime);
}

void SpecOpsGalleryViewModel::CountWaitingTrackRewards()
{
    const SpecOpsRewardTrackDataModel& data = *gameModel->SpecOpsRewardTrackDataModel;
    WhenAny(WhenAnyItem(data.TierModels, &SpecOpsRewardTrackTierModel::NumRewardsToClaim),
            data.MaxTierRewardCount, IsMaxTier)
        .Subscribe([this, &data] {
            int waiting = 0;
            for (const auto& tier : data.TierModels)
                waiting += tier->NumRewardsToClaim.Value();
            // Rewards of the last tier show up once those of the tiers are claimed. Tiers with 1
            // and 2 waiting give 3, whatever the last tier holds; with none waiting at the last
            // tier, a count of 4 there gives 4.
            NumTrackRewardsReadyForClaim.Set(
                waiting == 0 && IsMaxTier.Value() ? data.MaxTierRewardCount.Value() : waiting);
        })
        .AddTo(lifetime);
}

} // namespace Tovrik
