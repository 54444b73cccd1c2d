#pragma once

#include "core/ICommandHandler.h"
#include "events/LteHistoryAssets.h"
#include "model/events/LteCommands.h"
#include "runtime/Subject.h"

namespace Tovrik {

class GameModel;
class IAssetBundleService;
class ILteStateService;
class INavigationService;

/// The event that the hub presents, in that event's own look. Showing an event starts the player's record
/// of it.
class LteDetailsViewModel {
public:
    struct ThemeItems {
        std::shared_ptr<Sprite> HeroImage;
        TriColorPtr RankThemedTriColor;
        std::shared_ptr<const ThemedColor> RankThemedColor;
        ButtonThemePtr RankQelButtonTheme;
        TextColorPtr TitleTextColor;
    };

    LteDetailsViewModel(std::shared_ptr<ILteStateService> lteStateService,
                        std::shared_ptr<IAssetBundleService> assetBundles,
                        std::shared_ptr<ICommandHandler<SetLteCommand>> setLteHandler,
                        std::shared_ptr<INavigationService> navigationService,
                        std::shared_ptr<GameModel> gameModel);

    /// Null until the event themes have arrived and an event is monitored.
    const ReactiveProperty<std::shared_ptr<LteModel>>& Lte() const { return lte; }
    /// Replays the last.
    Observable<ThemeItems> OnThemeItems() const { return themeItems; }

    void ShowRewards();
    void ActivateLte();

private:
    void OnBundleReady(const QelAssetBundlePtr& bundle);
    void OnLteMonitoredLte(const std::shared_ptr<LteModel>& monitored, const QelAssetBundlePtr& bundle);

    std::shared_ptr<ILteStateService> lteStateService;
    std::shared_ptr<ICommandHandler<SetLteCommand>> setLteHandler;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<GameModel> gameModel;
    ReactiveProperty<std::shared_ptr<LteModel>> lte;
    ReplaySubject<ThemeItems> themeItems;
    /// Null while the player looks at an event for the first time.
    std::shared_ptr<LteProgressModel> lteProgressModel;
    Lifetime disposables;
};

} // namespace Tovrik
