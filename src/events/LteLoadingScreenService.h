#pragma once

#include "ui/theme/ThemeAssets.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tovrik {

class IAssetBundleService;

struct LteLoadingScreenGraphicsData {
    TriColorPtr RootColor;
    std::shared_ptr<Sprite> LteSplashSprite;
};

class ILteLoadingScreenService {
public:
    virtual ~ILteLoadingScreenService() = default;

    /// Takes the bundle service of the running game, and fetches the event themes ahead of need.
    virtual void WireData(const std::shared_ptr<IAssetBundleService>& assetBundles) = 0;
    /// Fetches a theme's graphics for the next loading screen. It calls back whether or not there are any.
    virtual void SetLteHistoricalData(const std::string& themeId, std::function<void()> onComplete) = 0;
};

/// Carries an event's splash across the reboot that leads into it, when no service is there to load it.
class LteLoadingScreenService final : public ILteLoadingScreenService {
public:
    static const std::shared_ptr<LteLoadingScreenService>& Instance();

    void WireData(const std::shared_ptr<IAssetBundleService>& assetBundles) override;
    void SetLteHistoricalData(const std::string& themeId, std::function<void()> onComplete) override;

    /// Placeholders until a fetch has completed.
    LteLoadingScreenGraphicsData GraphicsData() const;
    /// Lets go of the pictures, which must not outlive the engine.
    void Reset() { graphics.reset(); }

private:
    std::weak_ptr<IAssetBundleService> bundleService;
    std::optional<LteLoadingScreenGraphicsData> graphics;
};

} // namespace Tovrik
