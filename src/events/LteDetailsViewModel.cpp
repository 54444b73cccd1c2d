/*
 * Follows the monitored event once the theme bundle has arrived, and publishes that event and its
 * themed assets to the hub. Each new event also has its progress record looked up, or started if
 * there is none. The two actions work on the event published last and do nothing before the first.
 */
#include "events/LteDetailsViewModel.h"

#include "events/ILteStateService.h"
#include "events/views/LteRewardsView.h"
#include "model/GameModel.h"
#include "platform/assets/IAssetBundleService.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {

using namespace LteHistoryAssetsUtilities;

LteDetailsViewModel::LteDetailsViewModel(std::shared_ptr<ILteStateService> lteStateService,
                                         std::shared_ptr<IAssetBundleService> assetBundles,
                                         std::shared_ptr<ICommandHandler<SetLteCommand>> setLteHandler,
                                         std::shared_ptr<INavigationService> navigationService,
                                         std::shared_ptr<GameModel> gameModel)
    : lteStateService(std::move(lteStateService)), setLteHandler(std::move(setLteHandler)),
      navigationService(std::move(navigationService)), gameModel(std::move(gameModel))
{
    // `MonitoredLte` is not followed until the bundle is there, so an event is never published
    // before its assets can be looked up.
    assetBundles->GetBundle(
        PERSISTENT_ASSET_BUNDLE_ID,
        disposables.Guard([this](const QelAssetBundlePtr& bundle) { OnBundleReady(bundle); }));
}

void LteDetailsViewModel::ShowRewards()
{
    if (lte.Value())
        navigationService->CreateModal<LteRewardsView>().IfOpened(
            [this](LteRewardsView& modal) { modal.WireData(lte.Value(), lteProgressModel); });
}

void LteDetailsViewModel::ActivateLte()
{
    if (lte.Value())
        setLteHandler->Handle({.Lte = lte.Value(), .Save = true, .Reboot = true});
}

void LteDetailsViewModel::OnBundleReady(const QelAssetBundlePtr& bundle)
{
    lteStateService->MonitoredLte()
        .Subscribe([this, bundle](const std::shared_ptr<LteModel>& monitored) {
            // A null event is ignored, which leaves the previous event and its look in place.
            if (monitored)
                OnLteMonitoredLte(monitored, bundle);
        })
        .AddTo(disposables);
}

void LteDetailsViewModel::OnLteMonitoredLte(const std::shared_ptr<LteModel>& monitored,
                                            const QelAssetBundlePtr& bundle)
{
    lte.Set(monitored);
    // The lookup comes before the record is started and is not repeated, so a first visit keeps a
    // null model and `ShowRewards` passes that null on. The new record also tells
    // `BottomBarLteViewModel::Refresh` that the player knows this event, so the seen flags
    // survive.
    lteProgressModel = gameModel->LteProgressCollection->TryGetValue(monitored->Id);
    if (!lteProgressModel)
        gameModel->LteProgressCollection->UpdateProgress(monitored->Id, 1);

    const std::string& theme = monitored->ThemeId;
    const ThemeItems items{.HeroImage = LoadAsset<Sprite>(bundle, theme, AssetType::Hero),
                           .RankThemedTriColor = LoadAsset<ThemedTriColor>(bundle, theme, AssetType::Rank),
                           .RankThemedColor = LoadAsset<ThemedColor>(bundle, theme, AssetType::Rank),
                           .RankQelButtonTheme = LoadAsset<QelButtonTheme>(bundle, theme, AssetType::Rank),
                           .TitleTextColor = LoadAsset<ThemedTextColor>(bundle, theme, AssetType::None)};
    // This comes before `OnNext`, so that subscribers receive a title colour whose font material
    // is already installed.
    ThemeService::Instance().CloneAndInstallFontMaterial(*items.TitleTextColor);
    themeItems.OnNext(items);
}

} // namespace Tovrik
