#pragma once

#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class Label;

/// The one way in which themed texts are coloured: the label turns white and the text colour's material
/// carries the look. An empty text colour changes nothing.
namespace RichTextThemeExtensions {

void SetColorsFromTheme(Label& text, const TextColorPtr& color);
/// For texts that keep their Latin font in every language.
void SetColorsFromThemeForcedLatin(Label& text, const TextColorPtr& color);

} // namespace RichTextThemeExtensions

namespace RichTextExtensions {

/// Makes it the sheet in which every label finds its styles.
void SetTextTheme(const StyleSheet& styleSheet);
/// These add to that sheet the styles that it does not hold yet.
void AppendToRootStyleSheet(const StyleSheet& newSheet);
void AddToRootStyleSheet(const TextStyle& style);

/// Replaces a font's name wherever it stands as a whole word, so that "Body" leaves "BodyBold" alone.
std::string ReplaceFontName(std::string_view text, std::string_view from, std::string_view to);

} // namespace RichTextExtensions
} // namespace Tovrik
