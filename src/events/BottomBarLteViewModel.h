#pragma once

#include "events/ILteStateService.h"
#include "events/LteHistoryAssets.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IAssetBundleService;
class IConditionService;
class INavigationService;

/// The event button of the bottom bar. In the evergreen game it stands for the event that matters most: one
/// that is over with rewards to claim, else the running one, else the next. In an event it is the way back.
class BottomBarLteViewModel {
public:
    enum class ButtonState { None, Claim, Launch, Upcoming, Back };

    static constexpr float LTE_UNLOCK_RANK_TOOLTIP_SHOW_TIME = 3;
    /// The player has opened the hub for the monitored event while it was to come, or running.
    static constexpr const char* SEEN_UPCOMING_FLAG = "seenUpcomingLteHub";
    static constexpr const char* SEEN_START_LTE_FLAG = "seenStartLteHub";

    BottomBarLteViewModel(std::shared_ptr<ILteStateService> lteStateService,
                          std::shared_ptr<IAssetBundleService> assetBundles,
                          std::shared_ptr<LteModel> activeLte, std::shared_ptr<LteCollection> schedule,
                          std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel,
                          std::shared_ptr<INavigationService> navigation,
                          std::shared_ptr<IConditionService> conditions);

    /// The hub itself is opened by the view's `NavButton`.
    void OnButtonClicked();
    void ShowUnlockRankTooltip();

    ReactiveProperty<std::int64_t> TicksRemaining;
    ReactiveProperty<std::shared_ptr<Sprite>> EventIcon;
    ReactiveProperty<ButtonState> State;
    ReactiveProperty<bool> BadgeShowing;
    ReactiveProperty<bool> IsMainWindowOpen;
    ReactiveProperty<bool> IsLteWindowOpen;
    ReactiveProperty<bool> LteIsEnabled;
    std::shared_ptr<LteProgressModel> ClaimableLteProgressModel;

private:
    void Unlock();
    void OnBundleReady(const QelAssetBundlePtr& loaded);
    void Refresh();
    void ShowEvent(const LteModel& lte);
    void OnShownEventExpired();
    void UpdateBadge();
    void ShowRewardsView();
    std::shared_ptr<LteProgressModel> GetClaimableLte();

    std::shared_ptr<ILteStateService> lteStateService;
    std::shared_ptr<IAssetBundleService> assetBundles;
    std::shared_ptr<LteModel> activeLte;
    std::shared_ptr<LteCollection> schedule;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigation;
    QelAssetBundlePtr bundle;
    Lifetime shownEvent;
    Lifetime lifetime;
};

} // namespace Tovrik
