#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"

namespace Tovrik {

/// The edge that a partly filled graphic grows from: `Horizontal` from the left, `Vertical` from the
/// bottom, `Radial` clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial, FromRight, FromTop };

/// A graphic of which only a part may show, as in a progress bar. The rest is cut off, never squeezed.
class FilledGraphic : public Graphic {
public:
    /// From 0 to 1; other values are clamped.
    float FillAmount() const;
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const;
    void SetFillMethod(FillMethod method);

protected:
    /// Cuts a mesh that covers `box` down to the fill amount.
    void ApplyFill(VertexBuffer& buffer, const Rect& box) const;
};

/// Shows a sprite, in nine slices if that has a border. Without a sprite it shows nothing.
class Image : public FilledGraphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// The sprite that shows: the override while there is one.
    const std::shared_ptr<Sprite>& OverrideSprite() const;
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    bool PreserveAspect() const;
    void SetPreserveAspect(bool preserve);
    /// Canvas units for each unit of the sprite: it scales borders, tiles and the natural size.
    float SpriteScale() const;
    /// The part of the picture that shows. Beyond 0 to 1 the picture repeats.
    Rect UvRect() const;
    void SetUvRect(const Rect& uv);

    /// Gives the object the sprite's natural size.
    void SetNativeSize();

    std::shared_ptr<Sprite> MainTexture() const override;
    Vector2 TextureSize() const override;

protected:
    void OnPopulateMesh(VertexBuffer& buffer) override;

private:
    bool IsSliced() const;
    Rect DrawnRect() const;
};

/// The kit's panels, buttons and bars: a rounded rectangle with a gradient, an outline, a lip below, a
/// highlight above and a soft shadow. Its colour is that of the face.
class RoundedBox : public FilledGraphic {
public:
    Color LipColor() const;
    void SetLipColor(Color color);
    Color HighlightColor() const;
    void SetHighlightColor(Color color);
    Color OutlineColor() const;
    void SetOutlineColor(Color color);

    const char* DefaultShader() const override { return "UI/Solid"; }

protected:
    void OnPopulateMesh(VertexBuffer& buffer) override;
};

/// These let a stream of sprites, or of fill amounts, be bound with `BindTo`.
inline void BindValue(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite)
{
    image->SetSprite(sprite);
}

inline void BindValue(const Handle<FilledGraphic>& graphic, float fillAmount)
{
    graphic->SetFillAmount(fillAmount);
}

} // namespace Tovrik
