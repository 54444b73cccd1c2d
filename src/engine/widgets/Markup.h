#pragma once

#include "engine/widgets/RichText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// What the open tags say about a stretch of text. Empty fields are left to the label.
struct TextAttributes {
    std::optional<Tovrik::Color> Color;
    /// Times the label's font size.
    float Scale = 1;
    std::string Font;
    std::string Material;
    std::optional<std::string> Link;

    bool operator==(const TextAttributes&) const = default;
};

/// A stretch of text, or one inline sprite.
struct TextRun {
    std::string Text;
    std::string Sprite;
    TextAttributes Attributes;

    bool operator==(const TextRun&) const = default;
};

/// After a "<", this invisible character keeps it from starting a tag.
inline constexpr std::string_view TAG_BREAKER = "\u2060";

/// Splits markup into runs. It never fails: what is not a well-formed known tag is text, and a closing tag
/// with nothing to close or a style that the sheet lacks does nothing.
std::vector<TextRun> ParseMarkup(std::string_view markup, float fontSize, const StyleSheet& styles);

} // namespace Tovrik
