#include "ui/theme/ThemeSwaps.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "ui/audio/AudioTriggers.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/MeshGraphic.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/QelButton.h"
#include "ui/widgets/QelToggle.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

void ThemedGraphicColorSwap::Apply(const ThemedColorStyle& style)
{
    Require<Graphic>()->SetColor(style.GetColor());
}

void ThemedTextColorSwap::Apply(const ThemedTextColorStyle& style)
{
    RichTextThemeExtensions::SetColorsFromTheme(*Require<Label>(), style.GetThemedTextColor());
}

void ThemedTextColorSwapForcedLatin::Apply(const ThemedTextColorStyle& style)
{
    RichTextThemeExtensions::SetColorsFromThemeForcedLatin(*Require<Label>(), style.GetThemedTextColor());
}

void ThemedTriColorSwap::Apply(const ThemedTriColorStyle& style)
{
    // The widget is found by its general type and then asked for its tri-colour side, which a
    // plain graphic lacks. The error gives the object's path, so that the template at fault can be
    // found.
    ITriColorPropertyProvider* graphic = ITriColorPropertyProvider::Of(Require<Graphic>());
    if (!graphic)
        throw SceneError(Object().Path() + " has no tri-colour graphic");
    graphic->SetColorsFromTheme(*style.GetTriColor());
}

void ThemedImageSpriteSwap::Apply(const ThemedSpriteStyle& style)
{
    Require<Image>()->SetSprite(style.GetSprite());
}

void ThemedQelButtonSwap::Apply(const ThemedQelButtonStyle& style)
{
    Require<QelButton>()->ApplyTheme(style.GetQelButtonTheme());
}

void ThemedQelToggleSwap::Apply(const ThemedQelButtonStyle& style)
{
    Require<QelToggle>()->ApplyTheme(style.GetQelButtonTheme());
}

void ThemedAnimatedSpriteColorSwap::Apply(const ThemedAnimatedSpriteColorStyle& style)
{
    Require<QelAnimatedSpriteImage>()->SetColorTheme(*style.GetColor());
}

void ThemedAnimatedSpriteTextureSwap::Apply(const ThemedAnimatedSpriteTextureStyle& style)
{
    Require<QelAnimatedSpriteImage>()->SetTextureTheme(*style.GetTexture());
}

void ThemedAudioClipSwap::Apply(const ThemedAudioStyle& style)
{
    Require<AudioComponent>()->SetClip(style.GetAudio());
}

void ThemedParticleColorSwap::Apply(const ThemedColorStyle& style)
{
    const Handle<ParticleSystem> particles = Require<ParticleSystem>();
    // The colour has to be set before the simulation, so that the particles born in it take the
    // new colour, and the old ones cleared before it, so that the new ones stay. Simulating one
    // whole duration spares the viewer the build-up.
    particles->SetColor(style.GetColor());
    particles->Clear();
    particles->Simulate(particles->Duration());
}

void ThemedGraphicMaterialSwap::Apply(const ThemedMaterialStyle& style)
{
    Require<Graphic>()->SetMaterial(style.GetMaterial());
}

void ThemedGraphicMeshSwap::Apply(const ThemedMeshStyle& style)
{
    Require<MeshGraphic>()->SetMesh(style.GetMesh());
}

void ThemedRichTextSpriteAssetSwap::Apply(const ThemedRichTextSpriteAssetStyle& style)
{
    // The function owns a share of the atlas, so the atlas lives as long as the label keeps the
    // function, even when `style` is gone. The theme is asked once, here, and not for each sprite
    // name.
    Require<Label>()->SetSprites(
        [atlas = style.GetSpriteAsset()](std::string_view name) { return atlas->GetSprite(name); });
}

void ThemedTemplateSwap::OnCreated()
{
    const Handle<SceneObject> instance =
        themeStyle->GetTemplate().Instantiate(trn_Parent ? trn_Parent.Get() : &Object());
    if (!go_ReplacementTarget)
        return;
    instance->SetLocalPosition(go_ReplacementTarget->LocalPosition());
    instance->SetRotation(go_ReplacementTarget->Rotation());
    instance->SetScale(go_ReplacementTarget->Scale());
    if (*replacementType == ReplacementType::Deactivate)
        go_ReplacementTarget->SetActive(false);
    else if (*replacementType == ReplacementType::Destroy)
        go_ReplacementTarget->Destroy();
}

// Lists the concrete swaps only; `ThemedSwap` itself is abstract. A swap added to the header needs
// its entry here too.
void RegisterThemeSwaps()
{
    RegisterComponents<ThemedGraphicColorSwap, ThemedTextColorSwap, ThemedTextColorSwapForcedLatin,
                       ThemedTriColorSwap, ThemedImageSpriteSwap, ThemedQelButtonSwap, ThemedQelToggleSwap,
                       ThemedAnimatedSpriteColorSwap, ThemedAnimatedSpriteTextureSwap, ThemedAudioClipSwap,
                       ThemedParticleColorSwap, ThemedGraphicMaterialSwap, ThemedGraphicMeshSwap,
                       ThemedRichTextSpriteAssetSwap, ThemedTemplateSwap>();
}

} // namespace Tovrik
