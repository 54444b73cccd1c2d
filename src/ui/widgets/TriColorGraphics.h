#pragma once

#include "engine/widgets/Image.h"
#include "ui/widgets/QelSlicedFilledImage.h"

namespace Tovrik {

struct ThemedTriColor;

/// A graphic that the theme paints in three tones. In a grey picture, what is darker than the shadow range
/// turns towards the shadow colour and what is lighter than the highlight range towards the highlight.
class ITriColorPropertyProvider {
public:
    virtual ~ITriColorPropertyProvider() = default;

    /// Null if the graphic is gone or has one colour only. Do not keep the pointer.
    static ITriColorPropertyProvider* Of(const Handle<Graphic>& graphic);

    virtual Color MainColor() const = 0;
    virtual void SetMainColor(Color color) = 0;
    virtual Color ShadowColor() const = 0;
    virtual void SetShadowColor(Color color) = 0;
    virtual Color HighlightColor() const = 0;
    virtual void SetHighlightColor(Color color) = 0;
    virtual float ShadowRange() const = 0;
    virtual void SetShadowRange(float range) = 0;
    virtual float HighlightRange() const = 0;
    virtual void SetHighlightRange(float range) = 0;
    virtual SceneObject& Owner() const = 0;

    void SetColorsFromTheme(const ThemedTriColor& theme);
};

namespace QelTriColorImageUtils {

/// (red x 1000 + green, blue x 1000 + alpha), each channel from 0 to 255.
Vector2 PackColorIntoUv(Color color);
/// Gives every vertex the shadow colour, the highlight colour and the two ranges as `Uv1`, `Uv2` and `Uv3`.
void SetTriColorVertexAttribs(VertexBuffer& buffer, const ITriColorPropertyProvider& provider);

template <class T>
void SetStructAndDirtyVertices(Graphic& graphic, T& field, T value)
{
    if (std::exchange(field, value) != value)
        graphic.SetVerticesDirty();
}

} // namespace QelTriColorImageUtils

/// Adds the three tones to a kind of image.
template <class Base>
class TriColored : public Base, public ITriColorPropertyProvider {
public:
    Color MainColor() const override { return this->GetColor(); }
    void SetMainColor(Color color) override { this->SetColor(color); }
    Color ShadowColor() const override { return shadowColor; }
    void SetShadowColor(Color color) override { Store(*shadowColor, color); }
    Color HighlightColor() const override { return highlightColor; }
    void SetHighlightColor(Color color) override { Store(*highlightColor, color); }
    float ShadowRange() const override { return shadowRange; }
    void SetShadowRange(float range) override { Store(*shadowRange, range); }
    float HighlightRange() const override { return highlightRange; }
    void SetHighlightRange(float range) override { Store(*highlightRange, range); }
    SceneObject& Owner() const override { return this->Object(); }

    const char* DefaultShader() const override { return "UI/TriColor"; }

protected:
    void OnPopulateMesh(VertexBuffer& buffer) override
    {
        Base::OnPopulateMesh(buffer);
        QelTriColorImageUtils::SetTriColorVertexAttribs(buffer, *this);
    }

private:
    template <class T>
    void Store(T& field, T value)
    {
        QelTriColorImageUtils::SetStructAndDirtyVertices(*this, field, value);
    }

    Setting<Color> shadowColor{this, "shadowColor", Color::Black()};
    Setting<Color> highlightColor{this, "highlightColor", Color::White()};
    Setting<float> shadowRange{this, "shadowRange", 0};
    Setting<float> highlightRange{this, "highlightRange", 1};
};

class QelTriColorImage final : public TriColored<Image> {};

class QelSlicedFilledTriColorImage final : public TriColored<QelSlicedFilledImage> {};

/// A rounded box under the theme's three tones: the shadow is its lip. It has no greys, so the ranges are
/// only kept.
class QelTriColorBox final : public RoundedBox, public ITriColorPropertyProvider {
public:
    Color MainColor() const override { return GetColor(); }
    void SetMainColor(Color color) override { SetColor(color); }
    Color ShadowColor() const override { return LipColor(); }
    void SetShadowColor(Color color) override { SetLipColor(color); }
    Color HighlightColor() const override { return RoundedBox::HighlightColor(); }
    void SetHighlightColor(Color color) override { RoundedBox::SetHighlightColor(color); }
    float ShadowRange() const override { return shadowRange; }
    void SetShadowRange(float range) override { shadowRange = range; }
    float HighlightRange() const override { return highlightRange; }
    void SetHighlightRange(float range) override { highlightRange = range; }
    SceneObject& Owner() const override { return Object(); }

private:
    float shadowRange = 0;
    float highlightRange = 1;
};

} // namespace Tovrik
