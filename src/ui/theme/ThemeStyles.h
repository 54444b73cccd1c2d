/*
 * Turns the asset names that templates carry into typed lookups in the theme service. The base
 * reads the name from a template value and holds it; each derived struct adds one getter that
 * hands the name to the living service. No style keeps what it found, so a getter asks the service
 * again at each call, and throws when there is no service.
 */
#pragma once

#include "engine/Value.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {

/// A style is the name of a theme asset of one kind, and finds that asset in whichever theme is loaded.
/// Templates give it as a text:
///
///     Setting<ThemedTriColorStyle> ready{this, "ready"};    // property string ready: "Container [Upgrade]"
template <class Style>
struct NamedStyle {
    // The outer braces fill the derived struct and the inner ones this base, which works only
    // while a style is an aggregate. Giving a derived style a constructor of its own can break
    // this line.
    static Style FromValue(const Value& value) { return Style{{value.As<std::string>()}}; }

    // An empty name means that no style was given; `ThemedSwap` tests this before it asks the
    // theme.
    explicit operator bool() const { return !Id.empty(); }

    std::string Id;
};

struct ThemedColorStyle : NamedStyle<ThemedColorStyle> {
    Color GetColor() const { return ThemeService::Instance().GetColor(Id); }
};

struct ThemedTextColorStyle : NamedStyle<ThemedTextColorStyle> {
    TextColorPtr GetThemedTextColor() const { return ThemeService::Instance().GetTextColorTheme(Id); }
};

struct ThemedTriColorStyle : NamedStyle<ThemedTriColorStyle> {
    TriColorPtr GetTriColor() const { return ThemeService::Instance().GetTriColor(Id); }
};

struct ThemedSpriteStyle : NamedStyle<ThemedSpriteStyle> {
    std::shared_ptr<Sprite> GetSprite() const { return ThemeService::Instance().GetSprite(Id); }
};

struct ThemedTemplateStyle : NamedStyle<ThemedTemplateStyle> {
    Template GetTemplate() const { return ThemeService::Instance().GetTemplate(Id); }
};

struct ThemedMaterialStyle : NamedStyle<ThemedMaterialStyle> {
    std::shared_ptr<Material> GetMaterial() const { return ThemeService::Instance().GetMaterial(Id); }
};

struct ThemedMeshStyle : NamedStyle<ThemedMeshStyle> {
    std::shared_ptr<Mesh> GetMesh() const { return ThemeService::Instance().GetMesh(Id); }
};

struct ThemedAudioStyle : NamedStyle<ThemedAudioStyle> {
    std::shared_ptr<const AudioClip> GetAudio() const { return ThemeService::Instance().GetAudio(Id); }
};

struct ThemedQelButtonStyle : NamedStyle<ThemedQelButtonStyle> {
    ButtonThemePtr GetQelButtonTheme() const { return ThemeService::Instance().GetQelButtonTheme(Id); }
};

// Its `GetColor` returns a pointer to an animated colour, not a `Color` value as
// `ThemedColorStyle` does.
struct ThemedAnimatedSpriteColorStyle : NamedStyle<ThemedAnimatedSpriteColorStyle> {
    AnimatedColorPtr GetColor() const { return ThemeService::Instance().GetThemedAnimatedSpriteColor(Id); }
};

struct ThemedAnimatedSpriteTextureStyle : NamedStyle<ThemedAnimatedSpriteTextureStyle> {
    AnimatedTexturePtr GetTexture() const
    {
        return ThemeService::Instance().GetThemedAnimatedSpriteTexture(Id);
    }
};

struct ThemedRichTextSpriteAssetStyle : NamedStyle<ThemedRichTextSpriteAssetStyle> {
    std::shared_ptr<const SpriteAtlas> GetSpriteAsset() const
    {
        return ThemeService::Instance().GetSpriteAsset(Id);
    }
};

} // namespace Tovrik
