#pragma once

#include "events/rewards/SetupLteRewardsSubViewCommand.h"
#include "model/events/LteCommands.h"

namespace Tovrik {

class GameModel;
class IAssetBundleService;

/// Decides whether an event's rewards can be claimed, and claims them. That takes an event that is over, a
/// record of having played it and, if it has a leaderboard, the player's final place. They are paid once,
/// and only in the evergreen game: an event's own model is thrown away.
class LteRewardsViewModel {
public:
    LteRewardsViewModel(std::shared_ptr<ICommandHandler<LteRewardsCommand>> lteRewardsCommandHandler,
                        std::shared_ptr<ICommandHandler<SetupLteRewardsSubViewCommand>> setupSubViewHandler,
                        std::shared_ptr<IAssetBundleService> assetBundleManager,
                        std::shared_ptr<GameModel> gameModel);

    /// `progress` is null for an event that the player has no record of.
    void Init(std::shared_ptr<LteModel> event, std::shared_ptr<LteProgressModel> progress);
    /// Once the assets are loaded.
    void SetupRewardsSubView(Handle<LteRewardsSubView> subView);
    void ClaimRewards();
    void Dispose() { disposables.Clear(); }

    const ReactiveProperty<bool>& RewardsReadyForClaim() const { return rewardsReadyForClaim; }
    const ReactiveProperty<bool>& AssetsLoaded() const { return assetsLoaded; }
    const LteHistoryAssets& Assets() const { return assets; }
    Observable<std::string> GetTimeRemainingObservable() const;
    bool IsLteExpiredWithUnclaimedRewards() const;

private:
    void OnLteAssetBundleReady(const QelAssetBundlePtr& bundle);
    void OnLeaderboardPositionReceived(const LeaderboardPositionData& position);
    void OnClaimComplete(const std::vector<RewardModel>& granted);

    std::shared_ptr<ICommandHandler<LteRewardsCommand>> lteRewardsCommandHandler;
    std::shared_ptr<ICommandHandler<SetupLteRewardsSubViewCommand>> setupSubViewHandler;
    std::shared_ptr<IAssetBundleService> assetBundleManager;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<LteModel> lte;
    std::shared_ptr<LteProgressModel> lteProgressModel;
    LteHistoryAssets assets;
    std::optional<RewardModel> leaderboardReward;
    BracketPlacementData bracketPlacementData;
    ReactiveProperty<bool> rewardsReadyForClaim;
    ReactiveProperty<bool> assetsLoaded;
    Lifetime disposables;
};

} // namespace Tovrik
