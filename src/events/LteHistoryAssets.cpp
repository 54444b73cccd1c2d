/*
 * Builds the names of an event theme's assets by appending a fixed lower-case suffix to the
 * theme's id, and loads one set of them as a shared look. The selectors by `AssetType` choose
 * among the name builders, and the header's `GetName` chooses the selector from the asset's class.
 * A name has to match the bundle's own exactly, because a failed lookup quietly becomes a
 * placeholder.
 */
#include "events/LteHistoryAssets.h"

#include "runtime/Format.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {
namespace LteHistoryAssetsUtilities {

// Nothing separates the id from the suffix: the theme "space" gives "spaceicon".
std::string GetLteIconName(const std::string& themeId)
{
    return themeId + "icon";
}

std::string GetLteHeroImageName(const std::string& themeId)
{
    return themeId + "image";
}

std::string GetLteSplashImageName(const std::string& themeId)
{
    return themeId + "splash";
}

std::string GetLteHighlightThemedColorName(const std::string& themeId)
{
    return themeId + "highlightcolor";
}

std::string GetLteRankThemedColorName(const std::string& themeId)
{
    return themeId + "rankcolor";
}

std::string GetLteRankThemedTriColorName(const std::string& themeId)
{
    return themeId + "ranktricolor";
}

std::string GetLteTertiaryThemedTriColorName(const std::string& themeId)
{
    return themeId + "tertiarytricolor";
}

std::string GetLteRootThemedTriColorName(const std::string& themeId)
{
    return themeId + "roottricolor";
}

// `GetName` uses this for button themes whatever role it is given, as they have a single name per
// theme.
std::string GetLteRankQelButtonThemeName(const std::string& themeId)
{
    return themeId + "rankqelbuttontheme";
}

// Theme "space" at rank 3 gives "spacerank3", while the token below has a dot: "space.rank3".
std::string GetLteRankIconName(const std::string& themeId, int rank)
{
    return Format("{0}rank{1}", themeId, rank);
}

std::string GetLteRankNameToken(const std::string& themeId, int rank)
{
    return Format("{0}.rank{1}", themeId, rank);
}

// `rank` counts for `RankIcon` alone; the other roles ignore it.
std::string GetSpriteName(AssetType type, const std::string& themeId, int rank)
{
    switch (type) {
    case AssetType::Icon: return GetLteIconName(themeId);
    case AssetType::Hero: return GetLteHeroImageName(themeId);
    case AssetType::Splash: return GetLteSplashImageName(themeId);
    case AssetType::RankIcon: return GetLteRankIconName(themeId, rank);
    default: return {};
    }
}

std::string GetThemedColorName(AssetType type, const std::string& themeId)
{
    switch (type) {
    case AssetType::Highlight: return GetLteHighlightThemedColorName(themeId);
    case AssetType::Rank: return GetLteRankThemedColorName(themeId);
    default: return {};
    }
}

std::string GetThemedTriColorName(AssetType type, const std::string& themeId)
{
    switch (type) {
    case AssetType::Rank: return GetLteRankThemedTriColorName(themeId);
    case AssetType::Tertiary: return GetLteTertiaryThemedTriColorName(themeId);
    case AssetType::Root: return GetLteRootThemedTriColorName(themeId);
    default: return {};
    }
}

std::string GetThemedTextColorName(AssetType type, const std::string& themeId, bool isColor, bool isMedium)
{
    // The weight comes before the colour. For "space", a medium coloured rank text is
    // "spaceranktextmediumcolor", and a plain tertiary one is "spacebodytextwhite".
    const std::string look = std::string(isMedium ? "medium" : "") + (isColor ? "color" : "white");
    switch (type) {
    case AssetType::Rank: return themeId + "ranktext" + look;
    case AssetType::Tertiary: return themeId + "bodytext" + look;
    case AssetType::Root: return themeId + "roottext" + look;
    // Both flags are ignored here, so `None` gives "spaceroottextwhite" even when a medium or
    // coloured text is asked for.
    default: return themeId + "roottextwhite";
    }
}

} // namespace LteHistoryAssetsUtilities

LteHistoryAssets LteHistoryAssets::Load(const QelAssetBundlePtr& bundle, const std::string& themeId)
{
    using namespace LteHistoryAssetsUtilities;
    // These names stand for the two flags of the `text` helper, whose calls would otherwise be
    // bare booleans. `BOLD` simply means not medium.
    constexpr bool WHITE = false, COLOR = true, BOLD = false, MEDIUM = true;
    // Text colours go through this helper so that each has its font material installed before a
    // screen gets it. The dereference relies on `LoadAsset` falling back to a packaged asset.
    const auto text = [&](AssetType type, bool isColor, bool isMedium) {
        auto color = LoadAsset<ThemedTextColor>(bundle, themeId, type, 0, isColor, isMedium);
        ThemeService::Instance().CloneAndInstallFontMaterial(*color);
        return color;
    };
    // The fields must be named in the order in which the struct declares them, as C++ requires of
    // designated initializers.
    return {.Icon = LoadAsset<Sprite>(bundle, themeId, AssetType::Icon),
            .RootWhiteText = text(AssetType::Root, WHITE, BOLD),
            .RootWhiteMediumText = text(AssetType::Root, WHITE, MEDIUM),
            .RankWhiteText = text(AssetType::Rank, WHITE, BOLD),
            .RankWhiteMediumText = text(AssetType::Rank, WHITE, MEDIUM),
            .RankColorText = text(AssetType::Rank, COLOR, BOLD),
            .RootTriColor = LoadAsset<ThemedTriColor>(bundle, themeId, AssetType::Root),
            .RankTriColor = LoadAsset<ThemedTriColor>(bundle, themeId, AssetType::Rank)};
}

} // namespace Tovrik
