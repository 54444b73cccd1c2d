#pragma once

#include "core/MappedCollection.h"
#include "model/BalanceType.h"
#include "model/events/Leaderboard.h"
#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

enum class LteState { Upcoming, Active, Expired };
EnumTable<LteState> EnumNames(LteState);

/// A limited-time event: a timed game of its own with a balance, a theme, milestone rewards and a
/// leaderboard. The schedule is rebuilt at every start, so compare records, never their addresses.
struct LteModel {
    LteModel() = default;
    LteModel(std::string id, std::string balanceId, std::string themeId, std::string rewardId,
             std::string leaderboardId, Tovrik::BalanceType balanceType, std::vector<RewardModel> rewards,
             std::vector<RewardModel> featuredRewards, LeaderboardBracketsCollection leaderboardBrackets,
             DateTime startTime, DateTime endTime, std::string_view specOpsIds);

    /// The pseudo-event that stands for the evergreen game, which is to say for no event.
    static const std::shared_ptr<LteModel>& Evergreen();
    /// "evt_2021_03_02".
    static std::string CreateEventId(DateTime startTime);
    /// Pieces that are not integers are dropped.
    static std::vector<int> ParseSpecOpsCsv(std::string_view text);

    std::string Id;
    /// The recurrence that generated the event, or "OneOff".
    std::string ScheduleId;
    std::string ThemeId;
    std::string BalanceId;
    bool IsEvergreen = false;
    Tovrik::BalanceType BalanceType = Tovrik::BalanceType::Lte;
    std::string RewardId;
    /// Entry k is earned by completing event rank k + 1. A researcher reward names a rarity here.
    std::vector<RewardModel> Rewards;
    std::vector<RewardModel> FeaturedRewards;
    std::string LeaderboardId;
    LeaderboardBracketsCollection LeaderboardBrackets;
    DateTime StartTime;
    DateTime EndTime;
    /// The event's chain of special operations, in order.
    std::vector<int> SpecOpsIds;

    /// These two mean something only once the event clock has set the event up.
    ReactiveProperty<LteState> State;
    /// Until the next change of state.
    ReactiveProperty<std::int64_t> TicksRemaining;

    std::string ToString() const;
    bool operator==(const LteModel& other) const
    {
        return Id == other.Id && IsEvergreen == other.IsEvergreen;
    }
};

/// The order of the schedule: the latest start first.
struct LteModelComparer {
    bool operator()(const std::shared_ptr<LteModel>& first, const std::shared_ptr<LteModel>& second) const
    {
        return first->StartTime > second->StartTime;
    }
};

/// The event schedule, by id ignoring case.
class LteCollection final : public MappedCollection<std::string, std::shared_ptr<LteModel>> {
public:
    LteCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    /// Freezes the schedule against being processed again: `Add` and `Clear` do nothing.
    bool Locked = false;

    void Add(std::shared_ptr<LteModel> lte);
    void Clear();

    /// The first active event, else the next to start, else the one that started last; null for an empty
    /// schedule. Expects the order of `LteModelComparer`.
    std::shared_ptr<LteModel> GetActiveOrNextLte(DateTime now) const;

    std::string GetKey(const value_type& lte) const override { return lte->Id; }
};

/// How far the player came in one event. It lives in the shared save and outlasts the schedule.
struct LteProgressModel {
    std::string Id;
    int Rank = 1;
    bool RewardsClaimed = false;
};

class LteProgressCollection final : public MappedCollection<std::string, std::shared_ptr<LteProgressModel>> {
public:
    /// Sets the rank reached in an event, adding its record if there is none.
    void UpdateProgress(const std::string& lteId, int rank);

    std::string GetKey(const value_type& progress) const override { return progress->Id; }
};

/// A span of UTC time, both ends included.
struct DateRange {
    DateTime Start;
    DateTime End;

    /// Ranges that only touch overlap too.
    static bool Overlaps(DateTime startA, DateTime endA, DateTime startB, DateTime endB)
    {
        return startA <= endB && startB <= endA;
    }
};

} // namespace Tovrik
