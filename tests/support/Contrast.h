#pragma once

#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace Tovrik {

/// The colour in which a label draws the face of its glyphs.
inline Color FaceOf(const Label& label)
{
    const auto material = label.GetFontMaterial();
    return label.GetColor() * (material ? material->FaceColor : Color::White());
}

/// The contrast of two opaque colours by their relative luminance: 1 for none, 21 for black on white.
inline double Contrast(Color one, Color other)
{
    const auto luminance = [](Color color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.R) + 0.7152 * linear(color.G) + 0.0722 * linear(color.B);
    };
    // The list form returns values: the two-argument one would return references to the temporaries.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace Tovrik
