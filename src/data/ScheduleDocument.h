#pragma once

#include "model/events/LteModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// A weekly recurrence. Its three lists of ids rotate independently, one step a week.
struct LteSchedule {
    std::string Id;
    Tovrik::BalanceType BalanceType = Tovrik::BalanceType::Evergreen;
    /// An English day name; anything else counts as Sunday.
    std::string StartDayOfTheWeek;
    int StartHourUTC = 0;
    DateTime StartTime;
    /// No event starts at or after this.
    DateTime EndTime;
    std::vector<std::string> LteBalanceIds;
    std::vector<std::string> LteRewardIds;
    std::vector<std::string> LteLeaderboardIds;
};

/// What all recurring events of one balance have in common.
struct LteData {
    std::string BalanceId;
    double DurationHours = 0;
    std::string ThemeId;
    /// Separated by commas.
    std::string SpecOpsIds;
};

/// In these lists a `Researcher` reward names a rarity, not a card.
struct LteReward {
    std::string RewardId;
    /// One for each rank completed.
    std::vector<RewardModel> Rewards;
    std::vector<RewardModel> FeaturedRewards;
};

struct LteLeaderboard {
    std::string LeaderboardId;
    bool BracketsActive = false;
    /// Best first, without their rewards.
    std::vector<LeaderboardBracketModel> Brackets;
    std::vector<RewardModel> BracketRewards;
};

/// An event with fixed times.
struct LteOneOff {
    /// When empty, the event is named after its start date.
    std::string Id;
    Tovrik::BalanceType BalanceType = Tovrik::BalanceType::Evergreen;
    std::string BalanceId;
    DateTime StartTime;
    DateTime EndTime;
    std::string ThemeId;
    std::string RewardId;
    std::string LeaderboardId;
    std::string SpecOpsIds;
};

/// The event schedule document as read.
struct LteScheduleJsonData {
    /// Throws `JsonFormatError`.
    static LteScheduleJsonData Parse(std::string_view text);

    std::vector<Tovrik::LteSchedule> LteSchedule;
    std::vector<LteData> LteBalanceData;
    std::vector<LteReward> LteRewards;
    std::vector<LteLeaderboard> LteLeaderboards;
    std::vector<Tovrik::LteOneOff> LteOneOff;
};

} // namespace Tovrik
