/*
 * Holds the splash picture and root colours of one event theme for the loading screen. `WireData`
 * supplies the bundle service and requests the bundle early, `SetLteHistoricalData` picks a
 * theme's graphics from it, and `GraphicsData` answers with placeholders until that has happened.
 */
#include "events/LteLoadingScreenService.h"

#include "events/LteHistoryAssets.h"
#include "platform/assets/IAssetBundleService.h"

namespace Tovrik {

using namespace LteHistoryAssetsUtilities;

const std::shared_ptr<LteLoadingScreenService>& LteLoadingScreenService::Instance()
{
    static const auto instance = std::make_shared<LteLoadingScreenService>();
    return instance;
}

void LteLoadingScreenService::WireData(const std::shared_ptr<IAssetBundleService>& assetBundles)
{
    bundleService = assetBundles;
    assetBundles->GetBundle(PERSISTENT_ASSET_BUNDLE_ID, [](const QelAssetBundlePtr&) {});
}

void LteLoadingScreenService::SetLteHistoricalData(const std::string& themeId,
                                                   std::function<void()> onComplete)
{
    const auto onBundle = [this, themeId, onComplete](const QelAssetBundlePtr& bundle) {
        // The order matters: the graphics are taken before the bundle is unloaded, and
        // `onComplete` comes last so that it finds them in `GraphicsData`.
        graphics = {.RootColor = LoadAsset<ThemedTriColor>(bundle, themeId, AssetType::Root),
                    .LteSplashSprite = LoadAsset<Sprite>(bundle, themeId, AssetType::Splash)};
        if (const auto bundles = bundleService.lock(); bundles && bundle->IsValid())
            bundles->UnloadBundle(bundle);
        if (onComplete)
            onComplete();
    };
    // Without a service the null bundle goes through the same callback, so `onComplete` is still
    // called.
    if (const auto bundles = bundleService.lock())
        bundles->GetBundle(PERSISTENT_ASSET_BUNDLE_ID, onBundle);
    else
        onBundle(NullAssetBundle::Instance());
}

LteLoadingScreenGraphicsData LteLoadingScreenService::GraphicsData() const
{
    return graphics ? *graphics
                    : LteLoadingScreenGraphicsData{LoadMissing<ThemedTriColor>(), LoadMissing<Sprite>()};
}

} // namespace Tovrik
