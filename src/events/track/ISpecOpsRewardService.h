#pragma once

#include "model/events/RewardTrack.h"
#include "runtime/Callback.h"

namespace Tovrik {

class BalanceModel;

/// The endless tier that follows a track's last one, and what its waiting stacks would pay.
struct MaxTierRewardInfo {
    explicit MaxTierRewardInfo(SpecOpsRewardTrackTierData tier);

    int AmountOfPointsToEarnPerReward() const { return RewardTrackTierData.PointsRequirement; }

    const SpecOpsRewardTrackTierData RewardTrackTierData;
    const int PerStackRewardValue;
    /// All the stacks in one reward, and never less than one stack.
    RewardModel ScienceReward;
    ReactiveProperty<int> TotalScienceReward;
};

/// Turns the points of operations into this season's tier rewards. The progress itself is the game model's
/// `SpecOpsRewardTrackDataModel`.
class ISpecOpsRewardService {
public:
    virtual ~ISpecOpsRewardService() = default;

    /// The share of `ActivePointsRequirement` that is on hand.
    virtual const ReactiveProperty<float>& RewardProgress() const = 0;
    virtual const ReactiveProperty<int>& ActivePointsRequirement() const = 0;
    /// A tier's reward or a stack waits to be claimed.
    virtual const ReactiveProperty<bool>& RewardAvailable() const = 0;
    /// Every tier is completed.
    virtual const ReactiveProperty<bool>& IsMaxTier() const = 0;
    /// Null until there is a track.
    virtual const ReactiveProperty<std::shared_ptr<MaxTierRewardInfo>>& MaxTierScienceRewardInfo() const = 0;
    /// The player has yet to be told that the last season's track has ended.
    virtual bool PendingExpiryConfirmationFromUser() const = 0;
    virtual int NumTiers() const = 0;

    /// For the evergreen game only, after the operations have been wired.
    virtual void Wire(const std::shared_ptr<BalanceModel>& balance) = 0;
    /// These two do nothing when the reward cannot be claimed. `onComplete` follows the celebration.
    virtual void Claim(std::shared_ptr<SpecOpsRewardTrackRewardModel> reward,
                       Callback<void()> onComplete) = 0;
    virtual void ClaimMaxTierReward(Callback<void()> onComplete) = 0;
    /// Completes the current tier and leaves the points alone. The caller takes the price.
    virtual void SkipTier() = 0;
    virtual void WelcomeBackCompleted() = 0;
    virtual Observable<Unit> TierSkippedEvent() const = 0;
};

} // namespace Tovrik
