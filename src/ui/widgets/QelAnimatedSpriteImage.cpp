/*
 * Hands a sprite sheet's settings and a start time to a shader, which does the animating. Each
 * write goes through `OwnMaterial`, which makes the material on first use, so themes and playback
 * need not wait for `OnCreated`. Playing while inactive is put off until `OnEnable`, and each
 * rebuild of the mesh copies the settings again.
 */
#include "ui/widgets/QelAnimatedSpriteImage.h"

#include "engine/EngineLog.h"
#include "engine/widgets/Material.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

void QelAnimatedSpriteImage::Play()
{
    // A start time set while hidden would let the animation run out unseen: the default 16 frames
    // at 24 a second last about 0.67 seconds.
    if (IsActiveAndEnabled())
        PlayFromStartTime(Material::Time());
    else
        playOnEnable = true;
}

void QelAnimatedSpriteImage::PlayFromStartTime(float startTime)
{
    OwnMaterial().SetFloat("_StartTime", startTime);
}

void QelAnimatedSpriteImage::SetColorTheme(const ThemedAnimatedSpriteColor& theme)
{
    SetColor(theme.Tint);
    GlowColor = theme.Glow;
    CopyPropertiesToMaterial();
}

void QelAnimatedSpriteImage::SetTextureTheme(const ThemedAnimatedSpriteTexture& theme)
{
    SetSprite(theme.Source);
    Alphas = theme.Alpha;
    // The theme brings no grid, so its sheet is read with the component's own `Columns` and
    // `Rows`.
    TotalFrames = theme.TotalFrames;
    CopyPropertiesToMaterial();
}

void QelAnimatedSpriteImage::CopyPropertiesToMaterial()
{
    Material& own = OwnMaterial();
    own.SetTexture("_AlphasTex", Alphas ? Alphas : OverrideSprite());
    own.SetFloat("_NumFrames", static_cast<float>(*TotalFrames));
    own.SetFloat("_Cols", static_cast<float>(*Columns));
    own.SetFloat("_Rows", static_cast<float>(*Rows));
    own.SetFloat("_Fps", static_cast<float>(*Fps));
    own.SetFloat("_NumLoops", static_cast<float>(*NumLoops));
    own.SetFloat("_CrossFade", *CrossFade ? 1 : 0);
    own.SetFloat("_HideOnComplete", *HideOnComplete ? 1 : 0);
    own.SetFloat("_GlowBoost", GlowBoost);
    own.SetColor("_GlowColor", GlowColor);
    own.SetFloat("_ContrastBoost", ContrastBoost);
}

Vector2 QelAnimatedSpriteImage::TextureSize() const
{
    // The same as the sheet of shapes, so that one picture that serves as both is drawn once.
    return OverrideSprite() ? OverrideSprite()->Size() : Vector2{};
}

void QelAnimatedSpriteImage::OnCreated()
{
    Image::OnCreated();
    if (!alphasPath->empty() && !(Alphas = Sprite::Load(*alphasPath)))
        EngineLog::Warning("There is no sprite [" + *alphasPath + "]");
    CopyPropertiesToMaterial();
}

void QelAnimatedSpriteImage::OnEnable()
{
    // Reads and clears the flag in one step, so a later enabling does not replay the animation.
    if (std::exchange(playOnEnable, false))
        PlayFromStartTime(Material::Time());
}

void QelAnimatedSpriteImage::Start()
{
    if (PlayOnStart)
        Play();
}

void QelAnimatedSpriteImage::OnPopulateMesh(VertexBuffer& buffer)
{
    // Catches a sprite replaced since the last copy, as `_AlphasTex` falls back on it.
    CopyPropertiesToMaterial();
    // With shapes but no sprite, a plain quad in the graphic's colour covers the whole box.
    if (Alphas && !OverrideSprite())
        buffer.AddQuad(LocalRect(), GetColor());
    else
        Image::OnPopulateMesh(buffer);
}

Material& QelAnimatedSpriteImage::OwnMaterial()
{
    // The start time lives in the material, so components sharing one would restart each other. It
    // is set again on each call to displace a material assigned in between.
    if (!transientMaterial)
        transientMaterial = Material::Create(SHADER_NAME);
    SetMaterial(transientMaterial);
    return *transientMaterial;
}

} // namespace Tovrik
