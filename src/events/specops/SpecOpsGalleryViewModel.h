#pragma once

#include "engine/Tween.h"
#include "model/events/SpecOpsCommands.h"
#include "runtime/ReactiveCollection.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IconService;
class ISpecOpsRewardService;
class ISpecOpsService;
class Sprite;

/// "125/250": the share `fraction` of `total`, to the nearest whole number.
std::string SpecOpsProgressText(double total, float fraction);

/// The header of the operations window: the way to the next tier, the season's end, and what waits to be
/// claimed on each tab.
class SpecOpsGalleryViewModel {
public:
    SpecOpsGalleryViewModel(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                            std::shared_ptr<ISpecOpsService> specOps,
                            std::shared_ptr<ISpecOpsRewardService> track, std::shared_ptr<IconService> icons);

    /// Glides upwards, and jumps back when a new tier begins.
    ReactiveProperty<float> RewardProgress;
    ReactiveProperty<std::string> ProgressText;
    ReactiveProperty<std::string> NextTierText;
    ReactiveProperty<std::string> ResetTimer;
    /// A claimable daily gift counts as one.
    ReactiveProperty<int> NumSpecOpsReadyForClaim;
    ReactiveProperty<int> NumTrackRewardsReadyForClaim;
    ReactiveProperty<bool> IsMaxTier;
    ReactiveProperty<bool> SupremePassActive;
    /// The view sets it back.
    ReactiveProperty<bool> NewTierReached;
    ReactiveProperty<bool> SpecOpsUnlocked;
    std::shared_ptr<Sprite> SpecOpsPointIcon;
    std::shared_ptr<Sprite> MaxTierRewardIcon;

    int UnlockRank() const;
    int MaxSpecOps() const;
    const ReactiveCollection<SpecOpsModelPtr>& ActiveSpecOps() const;
    Observable<SpecOpsModelPtr> LteProgressSpecOpsModel() const;

private:
    void FollowTrack();
    void CountWaitingOperations();
    void CountWaitingTrackRewards();
    void UpdateProgress(float progress);
    void StartProgressTween(float progress);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ISpecOpsService> specOps;
    std::shared_ptr<ISpecOpsRewardService> track;
    Tween progressTween;
    Lifetime lifetime;
};

} // namespace Tovrik
