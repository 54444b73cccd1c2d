#pragma once

#include "engine/Component.h"
#include "ui/theme/ThemeStyles.h"

// Swaps give a screen the theme's look without code. Each applies its `themeStyle` to a widget of its own
// object, once:
//
//     Image { Behaviour { type: "ThemedImageSpriteSwap"; property string themeStyle: "harbour" } }

namespace Tovrik {

/// Without a style a swap leaves its widget as the template has it. So it does on the loading screen: the
/// theme service would answer with a default, and keep that answer for the whole game.
template <class Style>
class ThemedSwap : public Component {
public:
    /// Applies the style again.
    void SetTheme()
    {
        if (*themeStyle && ThemeService::IsThemeLoaded())
            Apply(themeStyle);
    }

    void SetTheme(Style style)
    {
        themeStyle = std::move(style);
        SetTheme();
    }

protected:
    void Start() override { SetTheme(); }

private:
    virtual void Apply(const Style& style) = 0;

    Setting<Style> themeStyle{this, "themeStyle"};
};

class ThemedGraphicColorSwap final : public ThemedSwap<ThemedColorStyle> {
    void Apply(const ThemedColorStyle& style) override;
};

class ThemedTextColorSwap final : public ThemedSwap<ThemedTextColorStyle> {
    void Apply(const ThemedTextColorStyle& style) override;
};

class ThemedTextColorSwapForcedLatin final : public ThemedSwap<ThemedTextColorStyle> {
    void Apply(const ThemedTextColorStyle& style) override;
};

class ThemedTriColorSwap final : public ThemedSwap<ThemedTriColorStyle> {
    void Apply(const ThemedTriColorStyle& style) override;
};

class ThemedImageSpriteSwap final : public ThemedSwap<ThemedSpriteStyle> {
    void Apply(const ThemedSpriteStyle& style) override;
};

class ThemedQelButtonSwap final : public ThemedSwap<ThemedQelButtonStyle> {
    void Apply(const ThemedQelButtonStyle& style) override;
};

class ThemedQelToggleSwap final : public ThemedSwap<ThemedQelButtonStyle> {
    void Apply(const ThemedQelButtonStyle& style) override;
};

class ThemedAnimatedSpriteColorSwap final : public ThemedSwap<ThemedAnimatedSpriteColorStyle> {
    void Apply(const ThemedAnimatedSpriteColorStyle& style) override;
};

class ThemedAnimatedSpriteTextureSwap final : public ThemedSwap<ThemedAnimatedSpriteTextureStyle> {
    void Apply(const ThemedAnimatedSpriteTextureStyle& style) override;
};

class ThemedAudioClipSwap final : public ThemedSwap<ThemedAudioStyle> {
    void Apply(const ThemedAudioStyle& style) override;
};

/// The effect starts over, fully developed, so that no particle of the old colour is seen.
class ThemedParticleColorSwap final : public ThemedSwap<ThemedColorStyle> {
    void Apply(const ThemedColorStyle& style) override;
};

class ThemedGraphicMaterialSwap final : public ThemedSwap<ThemedMaterialStyle> {
    void Apply(const ThemedMaterialStyle& style) override;
};

/// Applied as soon as it is created.
class ThemedGraphicMeshSwap final : public ThemedSwap<ThemedMeshStyle> {
    void OnCreated() override { SetTheme(); }
    void Start() override {}
    void Apply(const ThemedMeshStyle& style) override;
};

class ThemedRichTextSpriteAssetSwap final : public ThemedSwap<ThemedRichTextSpriteAssetStyle> {
    void Apply(const ThemedRichTextSpriteAssetStyle& style) override;
};

/// Makes an instance of the theme's template as soon as it is created, in the place of a stand-in if the
/// screen has one.
class ThemedTemplateSwap final : public Component {
public:
    enum class ReplacementType { None, Deactivate, Destroy };

private:
    void OnCreated() override;

    Setting<ThemedTemplateStyle> themeStyle{this, "themeStyle"};
    /// Its own object unless given.
    OptionalRef<SceneObject> trn_Parent{this, "trn_Parent"};
    OptionalRef<SceneObject> go_ReplacementTarget{this, "go_ReplacementTarget"};
    Setting<ReplacementType> replacementType{
        this, "replacementType", ReplacementType::None, {"None", "Deactivate", "Destroy"}};
};

void RegisterThemeSwaps();

} // namespace Tovrik
