#pragma once

#include "core/ICommandHandler.h"
#include "model/events/RewardTrack.h"
#include "model/rewards/GachaCommands.h"
#include "runtime/Container.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class GachaService;
class GameModel;
class ISpecOpsRewardService;
class IconService;
class Sprite;
struct MaxTierRewardInfo;

/// One cell of the track: how its reward reads, and whether it can be claimed.
class RewardTrackRewardViewModel {
public:
    RewardTrackRewardViewModel(std::shared_ptr<IconService> icons,
                               std::shared_ptr<ISpecOpsRewardService> service,
                               std::shared_ptr<BalanceModel> balance,
                               std::shared_ptr<GachaService> gachaService,
                               std::shared_ptr<ICommandHandler<ShowGachaRewardInfoCommand>> showGachaInfo);

    void WireData(std::shared_ptr<SpecOpsRewardTrackRewardModel> lane);
    void ClaimReward();
    void OnGachaInfoClicked(Handle<SceneObject> anchor);

    ReactiveProperty<bool> ShowCheckmark;
    ReactiveProperty<bool> ShowClaimButton;
    ReactiveProperty<bool> ClaimButtonInteractable;
    std::shared_ptr<Sprite> RewardIcon;
    std::string RewardQuantity;
    TextColorPtr RewardQuantityColor;
    std::string RewardDesc;
    bool IsGacha = false;
    bool IsTintable = false;
    TriColorPtr RewardTint;

private:
    void Describe(const RewardModel& reward);
    void OnRewardStateChanged(ERewardState state);

    std::shared_ptr<IconService> icons;
    std::shared_ptr<ISpecOpsRewardService> service;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<GachaService> gachaService;
    std::shared_ptr<ICommandHandler<ShowGachaRewardInfoCommand>> showGachaInfo;
    std::shared_ptr<SpecOpsRewardTrackRewardModel> rewardModel;
    Lifetime lifetime;
};

/// One row of the track, with its two cells.
class RewardTrackTierViewModel {
public:
    RewardTrackTierViewModel(std::shared_ptr<RewardTrackRewardViewModel> free,
                             std::shared_ptr<RewardTrackRewardViewModel> premium,
                             std::shared_ptr<GameModel> gameModel);

    void WireData(const SpecOpsRewardTrackTierModel& tier);
    int DisplayTierId() const { return TierId + 1; }

    int TierId = 0;
    ReactiveProperty<bool> ShowPremiumLock;
    const std::shared_ptr<RewardTrackRewardViewModel> FreeRewardViewModel;
    const std::shared_ptr<RewardTrackRewardViewModel> PremiumRewardViewModel;
    ReactiveProperty<int> NumRewardToClaim;

private:
    std::shared_ptr<GameModel> gameModel;
    Lifetime lifetime;
};

using RewardTrackTierViewModelPtr = std::shared_ptr<RewardTrackTierViewModel>;

/// The track as its screen shows it: the tiers that are reached, those ahead, and the stacks after the last.
/// Both lists stay in tier order.
class SpecOpsRewardTrackViewModel {
public:
    SpecOpsRewardTrackViewModel(std::shared_ptr<GameModel> gameModel,
                                std::shared_ptr<ISpecOpsRewardService> service, Container& container);

    void WireData(Callback<void()> onTierSkipped);
    void ClaimMaxTierReward();

    int LastSeenTierIndex() const { return track->LastSeenTierIndex; }
    int CurrentTierIndex() const { return track->TierIndex.Value(); }
    bool ShouldAnimateToNewTier() const { return LastSeenTierIndex() < CurrentTierIndex(); }
    void UpdateLastSeenTier() { track->LastSeenTierIndex = CurrentTierIndex() - 1; }
    /// The first tier with a reward waiting, else the last one reached.
    int GetTierIDToScrollTo() const;

    ReactiveCollection<RewardTrackTierViewModelPtr> AvailableTiers;
    ReactiveCollection<RewardTrackTierViewModelPtr> LockedTiers;
    /// Null until there is a track.
    ReactiveProperty<std::shared_ptr<MaxTierRewardInfo>> MaxTierInfo;
    ReactiveProperty<int> MaxTierRewardValue;
    ReactiveProperty<int> MaxTierStackedRewardCount;
    /// The stacks can be claimed once no tier has a reward waiting.
    ReactiveProperty<bool> ClaimButtonAvailable;
    ReactiveProperty<bool> IsMaxTier;

private:
    void AddTier(const SpecOpsRewardTrackTierModel& model);
    void ClearTiers();
    void UpdateClaimButton();

    std::shared_ptr<SpecOpsRewardTrackDataModel> track;
    std::shared_ptr<ISpecOpsRewardService> service;
    Container& container;
    std::vector<RewardTrackTierViewModelPtr> tiers;
    Lifetime tiersLifetime;
    Lifetime lifetime;
};

} // namespace Tovrik
