#pragma once

#include "events/LteHistoryAssets.h"
#include "model/events/Leaderboard.h"

#include <vector>

namespace Tovrik {

enum class PlacementType { Milestone, LeaderboardCountBased, LeaderboardPercent };

struct PlacementData {
    /// A rank, or a bracket's bound.
    float Value = 0;
    Tovrik::PlacementType PlacementType = Tovrik::PlacementType::Milestone;
    bool IsCurrent = false;
};

enum class ProgressState { Completed, Locked, InProgress };

/// One row of an event's rewards: a milestone or a bracket.
struct LteRewardListElemViewModel {
    bool IsMilestone() const { return Placement.PlacementType == PlacementType::Milestone; }
    ProgressState State() const
    {
        return IsCompleted           ? ProgressState::Completed
               : Placement.IsCurrent ? ProgressState::InProgress
                                     : ProgressState::Locked;
    }

    PlacementData Placement;
    std::string TranslatedPlacementName;
    std::string TranslatedValue;
    bool IsCompleted = false;
    /// Missions claimed in the current rank, and needed for the next.
    int CompletionCount = 0;
    int NumMissionsToComplete = 0;
    Tovrik::RewardModel RewardModel;
    std::shared_ptr<Sprite> RewardSprite;
    bool IsGacha = false;
    bool IsEventResearcher = false;
    /// The running game is the evergreen one, whose missions say nothing of the event.
    bool IsEvergreen = false;
    bool IsFirstChild = false;
    bool IsLastChild = false;
    /// The second row, the fourth and so on.
    bool IsEven = false;
};

/// Both lists of an event's rewards, and which of them is shown.
struct LteRewardsSubViewModel {
    const std::vector<LteRewardListElemViewModel>& ShownRows() const
    {
        return IsShowingMilestoneRewards ? MilestoneRewardViewModels : LeaderboardRewardViewModels;
    }

    std::vector<LteRewardListElemViewModel> MilestoneRewardViewModels;
    bool JumpToCurrentRank = false;
    bool AllMilestoneRanksCompleted = false;
    int CurrentRank = 0;
    std::vector<LteRewardListElemViewModel> LeaderboardRewardViewModels;
    Tovrik::BracketPlacementData BracketPlacementData;
    int LeaderboardScore = 0;
    int TrophiesToNextBracket = 0;
    bool IsShowingMilestoneRewards = true;
    LteHistoryAssets Assets;
};

} // namespace Tovrik
