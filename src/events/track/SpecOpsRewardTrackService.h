#pragma once

#include "events/track/ISpecOpsRewardService.h"
#include "model/rewards/RewardCommands.h"
#include "runtime/Container.h"
#include "runtime/Subject.h"

namespace Tovrik {

class GameModel;
class IConditionService;
class INavigationService;
class ISpecOpsService;
class ResourceOnHandQuantity;

/// Runs the reward track of the evergreen game. Points on hand are spent on tiers as soon as they suffice,
/// and after the last tier on stacks of science. Rewards are claimed in tier order, with both lanes in step
/// while the pass is active. Each season brings a new track; what was left on the old one is lost.
class SpecOpsRewardTrackService final : public ISpecOpsRewardService {
public:
    SpecOpsRewardTrackService(std::shared_ptr<ISpecOpsService> specOps,
                              std::shared_ptr<IConditionService> conditions,
                              std::shared_ptr<GameModel> gameModel,
                              Lazy<IGrantAndCelebrateRewardsHandler> grantHandler,
                              std::shared_ptr<INavigationService> navigation);

    const ReactiveProperty<float>& RewardProgress() const override { return rewardProgress; }
    const ReactiveProperty<int>& ActivePointsRequirement() const override { return pointsRequirement; }
    const ReactiveProperty<bool>& RewardAvailable() const override { return rewardAvailable; }
    const ReactiveProperty<bool>& IsMaxTier() const override { return isMaxTier; }
    const ReactiveProperty<std::shared_ptr<MaxTierRewardInfo>>& MaxTierScienceRewardInfo() const override
    {
        return maxTierInfo;
    }
    bool PendingExpiryConfirmationFromUser() const override { return expiryPending; }
    int NumTiers() const override { return static_cast<int>(tiers.size()); }

    void Wire(const std::shared_ptr<BalanceModel>& evergreenBalance) override;
    void Claim(std::shared_ptr<SpecOpsRewardTrackRewardModel> reward, Callback<void()> onComplete) override;
    void ClaimMaxTierReward(Callback<void()> onComplete) override;
    void SkipTier() override;
    void WelcomeBackCompleted() override { welcomeBackCompleted.Set(true); }
    Observable<Unit> TierSkippedEvent() const override { return tierSkipped; }

    /// A cheat: marks every reward as claimed, and pays nothing.
    void CompleteRewardTrack();
    void Dispose();

private:
    void Start(bool keepSavedTrack);
    void CreateNewRewardTrack();
    void BuildTrack();
    void WatchPoints();
    void CompleteTier();
    void UpdateStackReward();
    void UpdateRewards();
    void UpdateRewardState(SpecOpsRewardTrackRewardModel& reward);
    int& NextClaimableIndexOf(const SpecOpsRewardTrackRewardModel& reward) const;
    bool IsPassActive() const;
    void Grant(const RewardModel& reward, Callback<void()> onComplete);
    void OnSeason(int season);
    void OnPassState();
    void ShowExpiryWhenClear();

    std::shared_ptr<ISpecOpsService> specOps;
    std::shared_ptr<IConditionService> conditions;
    std::shared_ptr<GameModel> gameModel;
    Lazy<IGrantAndCelebrateRewardsHandler> grantHandler;
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<SpecOpsRewardTrackDataModel> track;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<ResourceOnHandQuantity> points;
    std::vector<std::shared_ptr<SpecOpsRewardTrackTierData>> tiers;

    ReactiveProperty<float> rewardProgress;
    ReactiveProperty<int> pointsRequirement;
    ReactiveProperty<bool> rewardAvailable;
    ReactiveProperty<bool> isMaxTier;
    ReactiveProperty<std::shared_ptr<MaxTierRewardInfo>> maxTierInfo;
    ReactiveProperty<bool> welcomeBackCompleted;
    Subject<Unit> tierSkipped;
    bool expiryPending = false;
    bool passWasActive = false;

    Subscription pointsWatch;
    Subscription expiryWait;
    Lifetime lifetime;
};

} // namespace Tovrik
