#pragma once

#include "model/events/DailyGifts.h"
#include "model/events/Leaderboard.h"
#include "model/rewards/RewardModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

struct LteModel;
struct SpecOpsModel;

struct LteExpiredEvent {
    std::shared_ptr<LteModel> Lte;
};

/// The player is leaving an event game.
struct LteSessionEndEvent {};

struct LteRewardsClaimedEvent {
    std::vector<RewardModel> RewardModels;
    int RankReached = 0;
    bool IsLeaderboardActive = false;
    Tovrik::LeaderboardPositionData LeaderboardPositionData;
};

struct SpecOpsEvent {
    enum class EEventType { Unlocked, Completed, Claimed };

    std::shared_ptr<Tovrik::SpecOpsModel> SpecOpsModel;
    EEventType EventType = EEventType::Unlocked;
    /// What a claim granted.
    std::vector<RewardModel> RewardModels;
};

struct SpecOpsRewardTrackTierRewardActivatedEvent {
    /// As displayed, from 1.
    int TierIndex = 0;
    std::string RewardTrackId;
    /// "free", "supreme" or "max_state".
    std::string Description;
};

struct SpecOpsRewardTrackTierRewardClaimedEvent {
    RewardModel Reward;
    /// As displayed, from 1.
    int TierIndex = 0;
    std::string RewardTrackId;
    /// "free", "supreme" or "max_state".
    std::string Context;
};

struct DailyGiftsEvent {
    enum class EType { Activated, Claimed };

    Tovrik::DailyGiftModel DailyGiftModel;
    int CycleIndex = 0;
    EType Type = EType::Activated;
    /// What a claim granted.
    std::vector<RewardModel> RewardModels;
};

/// A plane has set off, or its drop has ended.
struct AirDropEvent {
    enum class EStatus { Started, Completed, Failed };
    enum class EResult { Missed, Claimed, Doubled, Cancelled, Skipped };
    enum class EAdType { None, Double, Collect };

    EStatus Status = EStatus::Started;
    double QuantityEarned = 0;
    std::string ResourceId;
    EResult Result = EResult::Missed;
    EAdType AdType = EAdType::None;
};

struct AirDropPlaneClicked {};

} // namespace Tovrik
