#pragma once

#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"

#include <vector>

namespace Tovrik {

/// One day's set of gifts, as the balance writes it.
struct DailyGiftSelectionJson {
    int GroupId = 0;
    /// Both included. The first row of a group decides for all of it.
    int RankMin = 0;
    int RankMax = 0;
    std::vector<RewardModel> Rewards;
    /// The reward-track points of each gift, at the same positions.
    std::vector<int> Points;
};

struct DailyGiftModel {
    RewardModel Reward;
    RewardModel Points;

    bool operator==(const DailyGiftModel&) const = default;
};

/// The gifts of one day, in the order they are claimed.
struct DailyGiftsSelectionModel {
    int GroupId = 0;
    std::vector<DailyGiftModel> DailyGiftModels;

    bool operator==(const DailyGiftsSelectionModel&) const = default;
};

/// The sets that players in a range of ranks get, day by day in turn.
class DailyGiftsSelectionGroup {
public:
    DailyGiftsSelectionGroup(int rankMin, int rankMax) : rankMin(rankMin), rankMax(rankMax) {}

    std::vector<DailyGiftsSelectionModel> DailyGiftSelectionModels;

    int GroupId() const { return DailyGiftSelectionModels.at(0).GroupId; }
    bool RankInRange(int rank) const { return rankMin <= rank && rank <= rankMax; }

private:
    int rankMin;
    int rankMax;
};

struct DailyGiftsBalanceFactory {
    /// Groups the rows by `GroupId`, in order of first appearance. Throws `std::invalid_argument` for a
    /// row with fewer points than rewards.
    static std::vector<DailyGiftsSelectionGroup> Build(const std::vector<DailyGiftSelectionJson>& rows);
};

/// Where the player is in the day's gifts. The first can be claimed at once and each further one four
/// hours after the last claim. A new day begins once all are claimed and the day has run out.
struct DailyGiftsDataModel {
    static constexpr int DAILY_GIFT_COUNT = 3;
    /// Seconds.
    static constexpr double REWARD_UNLOCK_TIME = 14'400;
    static constexpr double REWARDS_RESET_TIME = 86'400;

    /// The first day has begun.
    bool Unlocked = false;
    int DailyGiftGroupId = 0;
    /// The position of the day's set in its group.
    int CycleIndex = 0;
    /// The next gift to claim; `DAILY_GIFT_COUNT` when all are claimed.
    ReactiveProperty<int> RewardIndex;
    ReactiveProperty<bool> RewardClaimable;
    /// Seconds.
    ReactiveProperty<double> TimeToUnlockReward;
    ReactiveProperty<double> TimeToReset;

    bool ReadyForReset() const;
    void OnRewardClaimed();
    void OnNewGifts(int groupId);
    void OnTimerUpdated();
};

} // namespace Tovrik
