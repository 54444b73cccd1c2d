/*
 * Turns the current rank, the mission statistics and, in event games, leaderboard data into values
 * that a view can bind to. MissionsToComplete takes the need from the rank, and ShareOfNeeded
 * divides a mission count by it for both progress shares. Unless the model is evergreen, the
 * constructor also feeds CurrentBracket and LeaderboardProgress from the services, and
 * LteRankReward chooses by rank and bracket. Statistics are looked up by name when a query is
 * called, so they have to be registered by then.
 */
#include "progression/ranks/RankProgressViewModel.h"

#include "events/leaderboard/LeaderboardBracketService.h"
#include "model/GameModel.h"
#include "model/events/LteCommands.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "progression/missions/ActiveMissionService.h"
#include "runtime/Combine.h"

namespace Tovrik {

RankProgressViewModel::RankProgressViewModel(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<ActiveMissionService> activeMissionService,
    std::shared_ptr<ICommandHandler<RankUpConfirmCommand>> rankUpConfirmHandler,
    std::shared_ptr<LteModel> lteModel, std::shared_ptr<ILeaderboardService> leaderboard,
    std::shared_ptr<LeaderboardBracketService> brackets,
    std::shared_ptr<ICommandHandler<ShowLteRewardsCommand>> showLteRewards)
    : gameModel(std::move(gameModel)), activeMissionService(std::move(activeMissionService)),
      rankUpConfirmHandler(std::move(rankUpConfirmHandler)), lteModel(std::move(lteModel)),
      showLteRewards(std::move(showLteRewards))
{
    // The parameter of the same name has been moved from, so the member must be read here.
    if (this->lteModel->IsEvergreen)
        return;
    leaderboard->PositionDataReceived()
        .Subscribe([this](const LeaderboardPositionData& position) { OnPositionDataReceived(position); })
        .AddTo(lifetime);
    brackets->CurrentBracket().BindTo(CurrentBracket).AddTo(lifetime);
}

void RankProgressViewModel::ShowCareerWindow() const
{
    // The event being played, which the event clock may no longer follow.
    showLteRewards->Handle({lteModel});
}

BalanceType RankProgressViewModel::BalanceType() const
{
    return gameModel->BalanceType;
}

const ReactiveProperty<std::shared_ptr<RankModel>>& RankProgressViewModel::MonitoredRank() const
{
    return gameModel->Rank;
}

Observable<int> RankProgressViewModel::MissionsToComplete() const
{
    return MonitoredRank().Select([](const std::shared_ptr<RankModel>& rank) {
        return (rank->NextRank ? rank->NextRank : rank)->Missions;
    });
}

const ReactiveProperty<double>& RankProgressViewModel::MissionsClaimed() const
{
    return *gameModel->Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED);
}

Observable<float> RankProgressViewModel::MissionsUnlockedProgress() const
{
    return ShareOfNeeded(*gameModel->Stats->At(StatisticNames::RANK_MISSIONS_UNLOCKED));
}

Observable<float> RankProgressViewModel::MissionsClaimedProgress() const
{
    return ShareOfNeeded(MissionsClaimed());
}

Observable<bool> RankProgressViewModel::RankUpReady() const
{
    // Copies the service pointer, so the observable does not depend on this view model staying
    // alive. The test runs again when the need or the claimed count changes; the mission list is
    // merely read at that moment. With 5 needed and 3 claimed, the rank is ready if no mission is
    // left and a further rank exists. Requiring one claim keeps a list that is still empty at the
    // start of a rank from counting as run out.
    const auto isReady = [missions = activeMissionService](int needed, double claimed) {
        const bool ranOut =
            claimed > 0 && missions->ActiveMissions.IsEmpty() && !missions->IsMaxRankReached();
        return needed <= claimed || ranOut;
    };
    return CombineLatest(isReady, MissionsToComplete(), MissionsClaimed());
}

Observable<std::optional<RewardModel>> RankProgressViewModel::LteRankReward() const
{
    using Reward = std::optional<RewardModel>;
    // Ranks count from 1 and rewards from index 0, so rank 1 earns Rewards[0]. A rank beyond the
    // end of the list gives an empty reward, as does the last rank while brackets are inactive or
    // the player's bracket is unknown.
    const auto choose = [lte = lteModel](const std::shared_ptr<RankModel>& rank,
                                         const std::optional<LeaderboardBracketModel>& bracket) {
        if (rank->IsMaxRank)
            return lte->LeaderboardBrackets.IsActive && bracket ? Reward(bracket->Reward) : Reward();
        return rank->Rank <= std::ssize(lte->Rewards) ? Reward(lte->Rewards.at(rank->Rank - 1)) : Reward();
    };
    return CombineLatest(choose, MonitoredRank(), CurrentBracket);
}

void RankProgressViewModel::OnPositionDataReceived(const LeaderboardPositionData& position)
{
    // Place 25 of 100 gives 0.25 behind and so 0.75 on the bar; the last place gives 0. Without
    // participants the share is 1, which avoids a division by zero and puts the player at the
    // bottom.
    const float behind = position.NumParticipants > 0 ? static_cast<float>(position.Position) /
                                                            static_cast<float>(position.NumParticipants)
                                                      : 1;
    LeaderboardProgress.Set(
        {position.Position, 1 - behind,
         lteModel->LeaderboardBrackets.GetPlacementData(position).GetProgressValueString()});
}

Observable<float> RankProgressViewModel::ShareOfNeeded(const Observable<double>& missions) const
{
    // A rank that needs no missions is complete at once, and nothing is divided by zero. The
    // result is not clamped: 5 done of 4 needed gives 1.25.
    const auto share = [](int needed, double done) {
        return needed == 0 ? 1.0f : static_cast<float>(done / needed);
    };
    return CombineLatest(share, MissionsToComplete(), missions);
}

} // namespace Tovrik
