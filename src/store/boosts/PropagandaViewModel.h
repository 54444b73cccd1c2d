#pragma once

#include "model/rewards/RewardCommands.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Task.h"

namespace Tovrik {

class GameModel;
class IAds;
class INavigationService;
struct AdModel;
struct ExperimentModel;

/// Harbour Radio, the production boost that is earned by watching ads; its button and its modal share this
/// one object. Each ad adds one lifetime of the boost, up to `ViewLimit` lifetimes. The season pass replaces
/// it with a boost that never ends.
class PropagandaViewModel {
public:
    static constexpr const char* STACKABLE_AD_PLACEMENT_ID = "StackableAds";
    static constexpr const char* PROPAGANDA_MODAL_NAME = "Propaganda";
    static constexpr const char* PERMANENT_AD_EXPERIMENT_ID = "EX210";

    using WatchCallback = Callback<void(bool success, const std::vector<RewardModel>& rewards)>;

    PropagandaViewModel(std::shared_ptr<IAds> ads,
                        std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate,
                        std::shared_ptr<ICommandHandler<GrantRewardCommand>> grant,
                        std::shared_ptr<ICommandHandler<RemoveRewardCommand>> remove,
                        std::shared_ptr<GameModel> gameModel, std::shared_ptr<INavigationService> navigation);

    /// `newContext` says where the boost is offered. Throws `KeyNotFoundError` unless the placement's first
    /// reward is a boost of this game.
    void Init(std::shared_ptr<AdModel> model, std::string newContext);
    /// When there is no ad to show, the boost is granted all the same.
    void WatchAd(WatchCallback onComplete = {});
    void Dispose() { lifetime.Dispose(); }

    bool IsLte() const;
    std::string AdPlacement() const;

    std::shared_ptr<AdModel> Model;
    ReactiveProperty<bool> CanWatchAd;
    /// The boost runs, or the pass stands in for it.
    ReactiveProperty<bool> IsActive;
    ReactiveProperty<bool> IsMaxed;
    /// The boost has run out, and the player has not opened the modal since.
    ReactiveProperty<bool> ShowBubble;
    /// The time left as a share of the cap.
    ReactiveProperty<float> RewardProgress;
    /// An ad is loaded, and the period's views are not used up.
    ReactiveProperty<bool> IsReady;
    ReactiveProperty<std::string> TimerDisplayText;
    /// The label of the watch button, translated.
    ReactiveProperty<std::string> ActionToken;
    ReactiveProperty<bool> SupremePassActive;

private:
    double Cap() const;
    void OnTimeRemaining(double seconds);
    void OnAdsRemoved(bool removed);
    Task<> WatchAdAsync(WatchCallback onComplete);
    void CountView(const WatchCallback& onComplete);

    std::shared_ptr<IAds> ads;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate;
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grant;
    std::shared_ptr<ICommandHandler<RemoveRewardCommand>> remove;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<ExperimentModel> adExperiment;
    std::string context;
    Lifetime lifetime;
};

} // namespace Tovrik
