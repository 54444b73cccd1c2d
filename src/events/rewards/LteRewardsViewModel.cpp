/*
 * Keeps the state of one event's rewards, from loading the assets to claiming. `Init` has to come
 * first, as the other methods read the event that it stores. `SetupRewardsSubView` fills the list
 * and settles whether a claim is open, at once or when the leaderboard position arrives.
 * `ClaimRewards` then pays through the command handler, which reports back what was granted.
 */
#include "events/rewards/LteRewardsViewModel.h"

#include "core/logging/QelLogger.h"
#include "events/LteTexts.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "platform/assets/IAssetBundleService.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

LteRewardsViewModel::LteRewardsViewModel(
    std::shared_ptr<ICommandHandler<LteRewardsCommand>> lteRewardsCommandHandler,
    std::shared_ptr<ICommandHandler<SetupLteRewardsSubViewCommand>> setupSubViewHandler,
    std::shared_ptr<IAssetBundleService> assetBundleManager, std::shared_ptr<GameModel> gameModel)
    : lteRewardsCommandHandler(std::move(lteRewardsCommandHandler)),
      setupSubViewHandler(std::move(setupSubViewHandler)), assetBundleManager(std::move(assetBundleManager)),
      gameModel(std::move(gameModel))
{}

void LteRewardsViewModel::Init(std::shared_ptr<LteModel> event, std::shared_ptr<LteProgressModel> progress)
{
    // Cleared before the fields change, so that a bundle or position requested for the previous
    // event isn't applied to the new one.
    disposables.Clear();
    lte = std::move(event);
    lteProgressModel = std::move(progress);
    // A bracket reward left from the previous event would otherwise be paid out with this one.
    leaderboardReward.reset();
    bracketPlacementData = {};
    rewardsReadyForClaim.Set(false);
    assetsLoaded.Set(false);
    assetBundleManager->GetBundle(
        LteHistoryAssetsUtilities::PERSISTENT_ASSET_BUNDLE_ID,
        disposables.Guard([this](const QelAssetBundlePtr& bundle) { OnLteAssetBundleReady(bundle); }));
}

void LteRewardsViewModel::OnLteAssetBundleReady(const QelAssetBundlePtr& bundle)
{
    // After a failed load `assetsLoaded` keeps the false that `Init` gave it.
    if (!bundle->IsValid())
        return QelLogger::GetLogger<LteRewardsViewModel>().Error("Couldn't load LTE history asset bundle.");
    // Stored before the flag is raised, since whoever observes the flag may read `Assets()` at
    // once.
    assets = LteHistoryAssets::Load(bundle, lte->ThemeId);
    assetsLoaded.Set(true);
}

Observable<std::string> LteRewardsViewModel::GetTimeRemainingObservable() const
{
    const auto describe = [](LteState state, const std::string& time) {
        return state == LteState::Expired ? Translate("lterewards.claim")
                                          : "<style=GreenColor>" + time + "</style>";
    };
    return CombineLatest(describe, lte->State, TimeRemainingTextOf(*lte));
}

bool LteRewardsViewModel::IsLteExpiredWithUnclaimedRewards() const
{
    // Without a progress record there is nothing to claim, so the answer is false.
    return lte->State.Value() == LteState::Expired && lteProgressModel && !lteProgressModel->RewardsClaimed;
}

void LteRewardsViewModel::SetupRewardsSubView(Handle<LteRewardsSubView> subView)
{
    // The mission counts come from the running game's rank, not from the event's progress. The
    // last rank has no next one and falls back on its own number of missions.
    const RankModel& rank = *gameModel->Rank.Value();
    SetupLteRewardsSubViewCommand setup{
        .LteModel = lte,
        .CurrentRank = lteProgressModel ? lteProgressModel->Rank : 0,
        .ShowRankInProgress = true,
        .ShowLeaderboardRewards = lte->LeaderboardBrackets.IsActive,
        .CurrentRankMissionsCompleted =
            Saturate<int>(gameModel->Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)->Value()),
        .CurrentRankMissionsToComplete = rank.NextRank ? rank.NextRank->Missions : rank.Missions,
        .LteRewardsSubView = std::move(subView),
        .Assets = assets};

    const bool isOwed =
        gameModel->BalanceType == BalanceType::Evergreen && IsLteExpiredWithUnclaimedRewards();
    // With a leaderboard, the claim stays closed until the position is known, because the
    // bracket's reward depends on it. Without one, the answer is final here.
    if (isOwed && setup.ShowLeaderboardRewards)
        setup.PositionReceivedHandler = disposables.Guard(
            [this](const LeaderboardPositionData& position) { OnLeaderboardPositionReceived(position); });
    else
        rewardsReadyForClaim.Set(isOwed);
    setupSubViewHandler->Handle(setup);
}

void LteRewardsViewModel::OnLeaderboardPositionReceived(const LeaderboardPositionData& position)
{
    bracketPlacementData = lte->LeaderboardBrackets.GetPlacementData(position);
    // Without brackets the reward stays empty, and only milestones are paid.
    if (!lte->LeaderboardBrackets.empty())
        leaderboardReward = lte->LeaderboardBrackets.at(bracketPlacementData.BracketIndex).Reward;
    // Raised last, so that a claim made in response already finds the reward and the placement.
    rewardsReadyForClaim.Set(true);
}

void LteRewardsViewModel::ClaimRewards()
{
    // The flag is raised only for an event with a progress record, so testing it first also keeps
    // a null record from being read. It stays up after a claim; `RewardsClaimed` is what stops a
    // second payment.
    if (!rewardsReadyForClaim.Value() || lteProgressModel->RewardsClaimed)
        return;
    // Marked first, so that no save can hold the rewards without the mark.
    lteProgressModel->RewardsClaimed = true;
    // Ranks count from 1, and a milestone is earned by passing its rank. With five rewards, rank 1
    // earns none, rank 4 the first three, and rank 9 is clamped from eight to five. Rank 0 is
    // raised from -1 to none.
    const auto earned = std::clamp<std::ptrdiff_t>(lteProgressModel->Rank - 1, 0, std::ssize(lte->Rewards));
    lteRewardsCommandHandler->Handle(
        {.MilestoneRewardModels = {lte->Rewards.begin(), lte->Rewards.begin() + earned},
         .LeaderboardRewardModel = leaderboardReward,
         .LteModel = lte,
         .BracketPlacementData = bracketPlacementData,
         .OnComplete = [this](const std::vector<RewardModel>& granted) { OnClaimComplete(granted); }});
}

void LteRewardsViewModel::OnClaimComplete(const std::vector<RewardModel>& granted)
{
    // Publishes the resolved rewards, so a researcher appears by its own id and dropped rewards
    // are absent.
    MessageBroker::Default()->Publish(LteRewardsClaimedEvent{granted, lteProgressModel->Rank,
                                                             lte->LeaderboardBrackets.IsActive,
                                                             bracketPlacementData.LeaderboardPositionData});
}

} // namespace Tovrik
