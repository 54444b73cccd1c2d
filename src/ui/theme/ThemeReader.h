#pragma once

#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class IQelAssetBundle;

/// The placeholders for assets that a bundle lacks.
struct MissingThemeAssets {
    Tovrik::Color Color;
    TriColorPtr TriColor;
    TextColorPtr TextColor;
    AnimatedColorPtr AnimatedColor;
    ButtonThemePtr Button;
};

/// Reads the looks that fill the colour tables from one bundle. It never comes back empty-handed.
struct ThemeReader {
    Tovrik::Color Color(std::string_view name) const;
    TriColorPtr TriColor(std::string_view name) const;
    TextColorPtr TextColor(std::string_view name) const;
    AnimatedColorPtr AnimatedColor(std::string_view name) const;
    ButtonThemePtr Button(std::string_view name) const;

    const IQelAssetBundle& Bundle;
    const MissingThemeAssets& Missing;
};

} // namespace Tovrik
