#pragma once

#include "core/ICommandHandler.h"
#include "model/BalanceType.h"
#include "model/events/Leaderboard.h"
#include "model/progression/RankCommands.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

class ActiveMissionService;
class GameModel;
class ILeaderboardService;
class LeaderboardBracketService;
struct LteModel;
struct RankModel;
struct ShowLteRewardsCommand;

/// The player's place on an event's leaderboard, as the rank bar shows it.
struct LeaderboardProgress {
    /// 0 while none is known.
    int Position = 0;
    /// From 0 at the bottom towards 1 at the top.
    float NormalizedGlobalPosition = 0;
    std::string FormattedProgress;

    bool operator==(const LeaderboardProgress&) const = default;
};

/// How far the player is towards the next rank, and whether a rank-up is ready. Make it only after the
/// statistics have been registered.
class RankProgressViewModel {
public:
    RankProgressViewModel(std::shared_ptr<GameModel> gameModel,
                          std::shared_ptr<ActiveMissionService> activeMissionService,
                          std::shared_ptr<ICommandHandler<RankUpConfirmCommand>> rankUpConfirmHandler,
                          std::shared_ptr<LteModel> lteModel,
                          std::shared_ptr<ILeaderboardService> leaderboard,
                          std::shared_ptr<LeaderboardBracketService> brackets,
                          std::shared_ptr<ICommandHandler<ShowLteRewardsCommand>> showLteRewards);

    Tovrik::BalanceType BalanceType() const;
    const ReactiveProperty<std::shared_ptr<RankModel>>& MonitoredRank() const;
    /// What the next rank asks for; at the last rank, what that one did.
    Observable<int> MissionsToComplete() const;
    const ReactiveProperty<double>& MissionsClaimed() const;
    /// Shares of the missions needed, which may exceed 1.
    Observable<float> MissionsUnlockedProgress() const;
    Observable<float> MissionsClaimedProgress() const;
    /// Also true when a rank has run out of missions before enough were claimed.
    Observable<bool> RankUpReady() const;

    void ConfirmEvergreenRankUp() const { rankUpConfirmHandler->Handle({}); }

    // Event games

    void ShowCareerWindow() const;
    /// What completing the current rank earns, or at the last rank what the player's bracket does.
    Observable<std::optional<RewardModel>> LteRankReward() const;
    void OnPositionDataReceived(const LeaderboardPositionData& position);

    ReactiveProperty<Tovrik::LeaderboardProgress> LeaderboardProgress;
    ReactiveProperty<std::optional<LeaderboardBracketModel>> CurrentBracket;

private:
    Observable<float> ShareOfNeeded(const Observable<double>& missions) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ActiveMissionService> activeMissionService;
    std::shared_ptr<ICommandHandler<RankUpConfirmCommand>> rankUpConfirmHandler;
    std::shared_ptr<LteModel> lteModel;
    std::shared_ptr<ICommandHandler<ShowLteRewardsCommand>> showLteRewards;
    Lifetime lifetime;
};

} // namespace Tovrik
