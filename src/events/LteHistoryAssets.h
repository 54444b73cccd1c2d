#pragma once

#include "engine/PackagedResources.h"
#include "engine/widgets/Sprite.h"
#include "platform/assets/QelAssetBundle.h"
#include "ui/theme/ThemeAssets.h"

#include <string>
#include <type_traits>

namespace Tovrik {

/// Knows the names under which the bundle "ltehistory" keeps each event theme's pictures and colours, for
/// the screens that show an event from outside. Callers fetch the bundle. What it lacks, and everything
/// when it is invalid, is answered by a packaged placeholder.
namespace LteHistoryAssetsUtilities {

inline constexpr const char* PERSISTENT_ASSET_BUNDLE_ID = "ltehistory";

/// The role of an asset. Each kind of asset has only some of them.
enum class AssetType { None, Rank, Highlight, Tertiary, Hero, Icon, RankIcon, Root, Splash };

std::string GetLteIconName(const std::string& themeId);
std::string GetLteHeroImageName(const std::string& themeId);
std::string GetLteSplashImageName(const std::string& themeId);
std::string GetLteRankIconName(const std::string& themeId, int rank);
/// A string's token, not an asset.
std::string GetLteRankNameToken(const std::string& themeId, int rank);
std::string GetLteHighlightThemedColorName(const std::string& themeId);
std::string GetLteRankThemedColorName(const std::string& themeId);
std::string GetLteRankThemedTriColorName(const std::string& themeId);
std::string GetLteTertiaryThemedTriColorName(const std::string& themeId);
std::string GetLteRootThemedTriColorName(const std::string& themeId);
std::string GetLteRankQelButtonThemeName(const std::string& themeId);

/// These are empty for a role that the kind does not have.
std::string GetSpriteName(AssetType type, const std::string& themeId, int rank = 0);
std::string GetThemedColorName(AssetType type, const std::string& themeId);
std::string GetThemedTriColorName(AssetType type, const std::string& themeId);
/// Plain white root text for a role that texts do not have.
std::string GetThemedTextColorName(AssetType type, const std::string& themeId, bool isColor = false,
                                   bool isMedium = false);

template <class T>
std::string GetName(AssetType type, const std::string& themeId, int rank = 0, bool isColor = false,
                    bool isMedium = false)
{
    if constexpr (std::is_same_v<T, Sprite>)
        return GetSpriteName(type, themeId, rank);
    else if constexpr (std::is_same_v<T, ThemedColor>)
        return GetThemedColorName(type, themeId);
    else if constexpr (std::is_same_v<T, ThemedTriColor>)
        return GetThemedTriColorName(type, themeId);
    else if constexpr (std::is_same_v<T, ThemedTextColor>)
        return GetThemedTextColorName(type, themeId, isColor, isMedium);
    else if constexpr (std::is_same_v<T, QelButtonTheme>)
        return GetLteRankQelButtonThemeName(themeId);
    else
        return {};
}

template <class T>
std::shared_ptr<T> LoadMissing()
{
    const std::string path = "BundledAssets/Missing ";
    if constexpr (std::is_same_v<T, Sprite>)
        return Sprite::Load(path + "Sprite");
    else if constexpr (std::is_same_v<T, QelButtonTheme>)
        return PackagedResources::Load<T>(path + "Button");
    else
        return PackagedResources::Load<T>(path + std::string(T::ASSET_KIND.substr(std::size("Themed") - 1)));
}

template <class T>
std::shared_ptr<T> LoadAsset(const QelAssetBundlePtr& bundle, const std::string& name)
{
    const std::shared_ptr<T> asset = bundle->LoadAsset<T>(name);
    return asset ? asset : LoadMissing<T>();
}

template <class T>
std::shared_ptr<T> LoadAsset(const QelAssetBundlePtr& bundle, const std::string& themeId, AssetType type,
                             int rank = 0, bool isColor = false, bool isMedium = false)
{
    return LoadAsset<T>(bundle, GetName<T>(type, themeId, rank, isColor, isMedium));
}

} // namespace LteHistoryAssetsUtilities

/// The look of one event theme, as the screens of its rewards share it.
struct LteHistoryAssets {
    static LteHistoryAssets Load(const QelAssetBundlePtr& bundle, const std::string& themeId);

    std::shared_ptr<Sprite> Icon;
    TextColorPtr RootWhiteText;
    TextColorPtr RootWhiteMediumText;
    TextColorPtr RankWhiteText;
    TextColorPtr RankWhiteMediumText;
    TextColorPtr RankColorText;
    TriColorPtr RootTriColor;
    TriColorPtr RankTriColor;
};

} // namespace Tovrik
