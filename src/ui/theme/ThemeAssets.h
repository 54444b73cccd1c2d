#pragma once

#include "engine/Color.h"
#include "engine/widgets/RichText.h"
#include "ui/localization/FontType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The records that theme bundles hold, each naming one look. docs/themes.md shows how they are written.

namespace Tovrik {

class Sprite;
struct Asset;

struct ThemedColor {
    static constexpr std::string_view ASSET_KIND = "ThemedColor";
    static std::shared_ptr<ThemedColor> FromAsset(const Asset& asset);

    Tovrik::Color Color;
};

/// A look for text. The material carries all of it; `Color` is only the colour that it stands for.
struct ThemedTextColor {
    static constexpr std::string_view ASSET_KIND = "ThemedTextColor";
    static std::shared_ptr<ThemedTextColor> FromAsset(const Asset& asset);

    std::string Name;
    Tovrik::Color Color;
    std::shared_ptr<const FontMaterial> Material;
    Tovrik::FontType FontType = Tovrik::FontType::BlackItalic;
};

/// The three tones of a container. Arithmetic with a colour changes the main and the highlight tone,
/// alpha included and without clamping, and leaves the shadow alone.
struct ThemedTriColor {
    static constexpr std::string_view ASSET_KIND = "ThemedTriColor";
    static std::shared_ptr<ThemedTriColor> FromAsset(const Asset& asset);

    ThemedTriColor operator+(Color color) const;
    ThemedTriColor operator-(Color color) const;
    ThemedTriColor operator*(Color color) const;
    bool operator==(const ThemedTriColor&) const = default;

    Color MainColor;
    Color ShadowColor = Color::Black();
    Color HighlightColor;
    float ShadowRange = 0;
    float HighlightRange = 1;
};

struct ThemedAnimatedSpriteColor {
    static constexpr std::string_view ASSET_KIND = "ThemedAnimatedSpriteColor";
    static std::shared_ptr<ThemedAnimatedSpriteColor> FromAsset(const Asset& asset);

    Color Tint;
    Color Glow;
};

struct ThemedAnimatedSpriteTexture {
    static constexpr std::string_view ASSET_KIND = "ThemedAnimatedSpriteTexture";
    static std::shared_ptr<ThemedAnimatedSpriteTexture> FromAsset(const Asset& asset);

    std::shared_ptr<Sprite> Source;
    std::shared_ptr<Sprite> Alpha;
    int TotalFrames = 1;
};

using TextColorPtr = std::shared_ptr<const ThemedTextColor>;
using TriColorPtr = std::shared_ptr<const ThemedTriColor>;
using AnimatedColorPtr = std::shared_ptr<const ThemedAnimatedSpriteColor>;
using AnimatedTexturePtr = std::shared_ptr<const ThemedAnimatedSpriteTexture>;

/// The colours of a button in each of its states.
struct QelButtonTheme {
    static constexpr std::string_view ASSET_KIND = "QelButtonTheme";
    static std::shared_ptr<QelButtonTheme> FromAsset(const Asset& asset);

    /// A pressed button is darker by as much as this is darker than white.
    Color PressedAdditiveColor;
    TriColorPtr DefaultTriColor;
    TriColorPtr HighlightedTriColor;
    TriColorPtr DisabledTriColor;
    TextColorPtr DefaultTextColor;
    TextColorPtr DisabledTextColor;
};

using ButtonThemePtr = std::shared_ptr<const QelButtonTheme>;

/// A theme's choice among the packaged templates. Bundles never bring templates of their own.
struct ThemedTemplate {
    static constexpr std::string_view ASSET_KIND = "ThemedTemplate";
    static std::shared_ptr<ThemedTemplate> FromAsset(const Asset& asset);

    std::string Path;
};

/// The look of a bundle's card in the store.
struct StoreBundleLayoutInfo {
    static constexpr std::string_view ASSET_KIND = "StoreBundleLayoutInfo";
    static std::shared_ptr<StoreBundleLayoutInfo> FromAsset(const Asset& asset);

    /// The path of a packaged template.
    std::string BundleThemeBackgroundTemplate;
    TriColorPtr BundleRewardBackgroundTheme;
    /// The name of a style of the style sheet.
    std::string BundleNameColor;
};

/// The styles that `<style>` tags name.
struct RichTextStyleSheet : StyleSheet {
    static constexpr std::string_view ASSET_KIND = "StyleSheet";
    static std::shared_ptr<RichTextStyleSheet> FromAsset(const Asset& asset);
};

/// The colours that templates know as `Theme.colors`.
struct ThemePalette {
    static constexpr std::string_view ASSET_KIND = "Palette";
    static std::shared_ptr<ThemePalette> FromAsset(const Asset& asset);

    std::map<std::string, Color> Colors;
};

using SpriteTable = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

/// Icons by their lower-case names.
struct IconData {
    static constexpr std::string_view ASSET_KIND = "IconData";
    static std::shared_ptr<IconData> FromAsset(const Asset& asset);

    SpriteTable Icons;
};

/// Pictures by name: those that redraw icons for a theme, or those of one label's `<sprite>` tags.
struct SpriteAtlas {
    static constexpr std::string_view ASSET_KIND = "SpriteAtlas";
    static std::shared_ptr<SpriteAtlas> FromAsset(const Asset& asset);

    /// Null if there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

    SpriteTable Sprites;
};

} // namespace Tovrik
