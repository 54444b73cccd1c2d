/*
 * Groups balance rows into sets of daily gifts and moves a player through one day's gifts. A claim
 * restarts the wait and advances `RewardIndex`; `OnTimerUpdated` then reopens claiming once the
 * wait is over. These methods do not count the timers down, so `OnTimerUpdated` has to be called
 * after they change.
 */
#include "model/events/DailyGifts.h"

#include "model/economy/ResourceModel.h"

#include <algorithm>
#include <stdexcept>

namespace Tovrik {
namespace {

DailyGiftsSelectionModel SetOf(const DailyGiftSelectionJson& row)
{
    // Keeps `Points[i]` below in range; surplus points are ignored.
    if (row.Points.size() < row.Rewards.size())
        throw std::invalid_argument("A set of daily gifts in group [" + std::to_string(row.GroupId) +
                                    "] has fewer points than rewards.");
    DailyGiftsSelectionModel set{row.GroupId};
    for (std::size_t i = 0; i < row.Rewards.size(); ++i)
        set.DailyGiftModels.push_back(
            {row.Rewards[i],
             RewardModel(RewardType::Resources, ResourceConstants::SPECOPS_RESOURCE_ID, row.Points[i])});
    return set;
}

} // namespace

std::vector<DailyGiftsSelectionGroup>
DailyGiftsBalanceFactory::Build(const std::vector<DailyGiftSelectionJson>& rows)
{
    std::vector<DailyGiftsSelectionGroup> groups;
    for (const auto& row : rows) {
        auto group = std::ranges::find(groups, row.GroupId, &DailyGiftsSelectionGroup::GroupId);
        // A group reads its id from its first set, so the set must be added before the next
        // search, or `GroupId()` would throw.
        if (group == groups.end())
            group = groups.emplace(groups.end(), row.RankMin, row.RankMax);
        group->DailyGiftSelectionModels.push_back(SetOf(row));
    }
    return groups;
}

bool DailyGiftsDataModel::ReadyForReset() const
{
    // Both are needed: with 2 of 3 gifts claimed, an expired day still waits for the last claim.
    return TimeToReset.Value() <= 0 && RewardIndex.Value() >= DAILY_GIFT_COUNT;
}

void DailyGiftsDataModel::OnRewardClaimed()
{
    TimeToUnlockReward.Set(REWARD_UNLOCK_TIME);
    RewardClaimable.Set(false);
    RewardIndex.Set(RewardIndex.Value() + 1);
}

void DailyGiftsDataModel::OnNewGifts(int groupId)
{
    TimeToUnlockReward.Set(0);
    DailyGiftGroupId = groupId;
    // Comes last, so observers find the new group id, and is forced because the index may already
    // be 0.
    RewardIndex.SetAndForceNotify(0);
}

void DailyGiftsDataModel::OnTimerUpdated()
{
    RewardClaimable.Set(TimeToUnlockReward.Value() <= 0 && RewardIndex.Value() < DAILY_GIFT_COUNT);
}

} // namespace Tovrik
