/*
 * Carries a theme's three tones to a graphic, through its setters and then through spare texture
 * coordinates of its vertices. Each colour is packed into two floats, so two colours and both
 * ranges fit in three coordinate pairs.
 */
#include "ui/widgets/TriColorGraphics.h"

#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

ITriColorPropertyProvider* ITriColorPropertyProvider::Of(const Handle<Graphic>& graphic)
{
    return dynamic_cast<ITriColorPropertyProvider*>(graphic.Get());
}

void ITriColorPropertyProvider::SetColorsFromTheme(const ThemedTriColor& theme)
{
    SetMainColor(theme.MainColor);
    SetShadowColor(theme.ShadowColor);
    SetHighlightColor(theme.HighlightColor);
    SetShadowRange(theme.ShadowRange);
    SetHighlightRange(theme.HighlightRange);
}

Vector2 QelTriColorImageUtils::PackColorIntoUv(Color color)
{
    const auto byte = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255); };
    // Red 1 and green 0.5 give 255 and 128, packed as 255128. The largest value, 255255, is still
    // exact in a float.
    return {byte(color.R) * 1000 + byte(color.G), byte(color.B) * 1000 + byte(color.A)};
}

void QelTriColorImageUtils::SetTriColorVertexAttribs(VertexBuffer& buffer,
                                                     const ITriColorPropertyProvider& provider)
{
    const Vector2 shadow = PackColorIntoUv(provider.ShadowColor());
    const Vector2 highlight = PackColorIntoUv(provider.HighlightColor());
    const Vector2 ranges{provider.ShadowRange(), provider.HighlightRange()};
    // All vertices get the same values, since blending between different packed numbers would not
    // give a colour in between.
    for (Vertex& vertex : buffer.Vertices) {
        vertex.Uv1 = shadow;
        vertex.Uv2 = highlight;
        vertex.Uv3 = ranges;
    }
}

} // namespace Tovrik
