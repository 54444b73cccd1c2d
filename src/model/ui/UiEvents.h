#pragma once

#include <functional>
#include <string>

namespace Tovrik {

/// The main list has reached, or left, the end of its scroll.
struct MaxScrollEvent {
    bool Maxed = false;
};

/// The language now needs another group of fonts. Travels on the replay broker.
struct FontChangeEvent {
    /// Gives the group's font for a reference font, or an empty name when it has none.
    std::function<std::string(const std::string& referenceFont)> LocalizedFont;

    /// The name of the font to use in place of `referenceFont`.
    std::string GetFontAsset(const std::string& referenceFont) const
    {
        const std::string localized = LocalizedFont ? LocalizedFont(referenceFont) : "";
        return localized.empty() ? referenceFont : localized;
    }
};

} // namespace Tovrik
