#pragma once

#include "engine/Color.h"

#include <map>
#include <optional>
#include <string>

namespace Tovrik {

/// The named colours that templates bind to as `Theme.colors.name`. They start as the packaged
/// "Data/Palette.json"; whatever is on screen follows a change at once.
struct TemplateTheme {
    /// Adds or replaces these colours and keeps the rest.
    static void SetColors(const std::map<std::string, Color>& colors);
    /// Goes back to the packaged palette.
    static void ResetColors();
    static std::optional<Color> FindColor(const std::string& name);
};

} // namespace Tovrik
