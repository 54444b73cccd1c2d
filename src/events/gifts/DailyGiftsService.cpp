/*
 * Runs the cycle of daily gifts: picks a group by rank, counts the day down and pays gifts on
 * request. Init waits for the unlock rank, and the first rank let through starts both the day and
 * the timer. From then on a tick begins the next day when the data model is ready for it. Progress
 * lives in the shared data model, while `current` holds the set being handed out.
 */
#include "events/gifts/DailyGiftsService.h"

#include "core/TimerService.h"
#include "events/specops/SpecOpsCommandHandlers.h"
#include "model/events/LiveEvents.h"
#include "model/progression/RankModel.h"
#include "runtime/MessageBroker.h"

#include <algorithm>

namespace Tovrik {

DailyGiftsService::DailyGiftsService(std::shared_ptr<TimerService> timers,
                                     std::shared_ptr<IGrantAndCelebrateRewardsHandler> grant)
    : timers(std::move(timers)), grant(std::move(grant))
{}

void DailyGiftsService::Init(std::vector<DailyGiftsSelectionGroup> giftGroups,
                             std::shared_ptr<DailyGiftsDataModel> dataModel,
                             const Observable<std::shared_ptr<RankModel>>& rank, int unlockRank)
{
    groups = std::move(giftGroups);
    data = std::move(dataModel);
    if (groups.empty())
        return;
    // SkipWhile holds ranks back only until the first that is high enough: with an unlock at 5,
    // ranks 3 and 4 are dropped, and 5 and all later ones pass.
    rank.Select([](const std::shared_ptr<RankModel>& model) { return model->Rank; })
        .SkipWhile([unlockRank](int number) { return number < unlockRank; })
        .Subscribe([this](int number) { OnRankChanged(number); })
        .AddTo(lifetime);
}

void DailyGiftsService::OnRankChanged(int rank)
{
    // Read before `rankGroup` is set, so that only the first rank calls Start. A second call would
    // subscribe to the timer again and count the time down twice.
    const bool started = rankGroup != nullptr;
    const auto fitting =
        std::ranges::find_if(groups, [rank](const auto& group) { return group.RankInRange(rank); });
    if (fitting != groups.end())
        rankGroup = &*fitting;
    else if (!started)
        rankGroup = &groups.back();
    if (!started)
        Start();
}

void DailyGiftsService::Start()
{
    if (!data->Unlocked) {
        data->Unlocked = true;
        BeginDay(0);
    } else {
        // The saved day keeps its set whatever the rank is now, unless that set has left the balance.
        const auto saved =
            std::ranges::find(groups, data->DailyGiftGroupId, &DailyGiftsSelectionGroup::GroupId);
        const auto& sets = (saved != groups.end() ? *saved : *rankGroup).DailyGiftSelectionModels;
        // A negative saved index turns into a huge unsigned one, so it falls back to the first set
        // just like an index past the end.
        const auto index = static_cast<std::size_t>(data->CycleIndex);
        current.Set(index < sets.size() ? sets[index] : sets.front());
        SkipMissingGifts();
    }
    timers->GetTimer(TimerService::Timer::Standard)
        .Subscribe([this](TimeSpan elapsed) { OnTick(elapsed.TotalSeconds()); })
        .AddTo(lifetime);
}

void DailyGiftsService::OnTick(double seconds)
{
    data->TimeToReset.Set(std::max(data->TimeToReset.Value() - seconds, 0.0));
    data->TimeToUnlockReward.Set(std::max(data->TimeToUnlockReward.Value() - seconds, 0.0));
    data->OnTimerUpdated();
    // With seven sets the index runs from 0 to 6 and then back to 0. The length is that of the
    // group for the present rank, so a change of rank takes effect here and not in mid-day.
    if (data->ReadyForReset())
        BeginDay(data->CycleIndex < std::ssize(rankGroup->DailyGiftSelectionModels) - 1 ? data->CycleIndex + 1
                                                                                        : 0);
}

void DailyGiftsService::BeginDay(int cycleIndex)
{
    data->CycleIndex = cycleIndex;
    // at() throws on an index outside the group, so a group needs at least one set.
    // SkipMissingGifts has to come after this line, because NextGift reads the new set.
    current.Set(rankGroup->DailyGiftSelectionModels.at(static_cast<std::size_t>(cycleIndex)));
    data->OnNewGifts(rankGroup->GroupId());
    data->TimeToReset.Set(DailyGiftsDataModel::REWARDS_RESET_TIME);
    SkipMissingGifts();
    data->OnTimerUpdated();
}

const DailyGiftModel* DailyGiftsService::NextGift() const
{
    // Needs a selection in `current`. The pointer leads into that set and is good only until
    // `current` changes.
    const int index = data->RewardIndex.Value();
    const auto& gifts = current.Value()->DailyGiftModels;
    const bool exists =
        index >= 0 && index < DailyGiftsDataModel::DAILY_GIFT_COUNT && index < std::ssize(gifts);
    return exists ? &gifts[static_cast<std::size_t>(index)] : nullptr;
}

// A set that is short of gifts must not hold the next day back.
void DailyGiftsService::SkipMissingGifts()
{
    if (!NextGift())
        data->RewardIndex.Set(DailyGiftsDataModel::DAILY_GIFT_COUNT);
}

void DailyGiftsService::ClaimReward()
{
    if (!current.Value() || !data->RewardClaimable.Value() || !NextGift())
        return;

    const DailyGiftModel gift = *NextGift();
    const RewardHistoryQueue history = grant->Handle(
        {.Rewards = {{gift.Reward, RewardOrigin::FreeGift}, {gift.Points, RewardOrigin::FreeGift}},
         .InitialAnimationDelay = true});
    MessageBroker::Default()->Publish(
        DailyGiftsEvent{gift, data->CycleIndex, DailyGiftsEvent::EType::Claimed, TopLevelRewards(history)});
    data->OnRewardClaimed();
    SkipMissingGifts();
    if (const DailyGiftModel* next = NextGift())
        MessageBroker::Default()->Publish(
            DailyGiftsEvent{*next, data->CycleIndex, DailyGiftsEvent::EType::Activated});
}

} // namespace Tovrik
