/*
 * Colours labels and edits the default rich text style sheet. Both label functions end in Paint
 * and differ only in the material: the one that ThemeService installed for the current fonts, or
 * the text colour's own. Added styles reach the sheet through SetTextTheme, and ThemeService uses
 * ReplaceFontName to turn Latin font names into those of the current language.
 */
#include "ui/theme/RichTextTheme.h"

#include "engine/widgets/Label.h"
#include "ui/theme/ThemeService.h"

#include <cctype>

namespace Tovrik {
namespace {

void Paint(Label& text, std::shared_ptr<const FontMaterial> material)
{
    text.SetColor(Color::White());
    text.SetFontMaterial(std::move(material));
}

bool IsNameCharacter(char character)
{
    // The cast is needed because isalnum is undefined for the negative values that a signed char
    // gives to bytes above 127.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '-';
}

} // namespace

void RichTextThemeExtensions::SetColorsFromTheme(Label& text, const TextColorPtr& color)
{
    if (!color)
        return;
    Paint(text, ThemeService::HasInstance()
                    ? ThemeService::Instance().GetTextColorThemeLocalizedMaterial(*color)
                    : color->Material);
}

void RichTextThemeExtensions::SetColorsFromThemeForcedLatin(Label& text, const TextColorPtr& color)
{
    if (color)
        Paint(text, color->Material);
}

void RichTextExtensions::SetTextTheme(const StyleSheet& styleSheet)
{
    RichText::SetDefaultStyleSheet(styleSheet);
}

void RichTextExtensions::AppendToRootStyleSheet(const StyleSheet& newSheet)
{
    StyleSheet root = RichText::DefaultStyleSheet();
    const std::size_t known = root.Styles.size();
    // The search runs over the growing copy, so a style that newSheet holds twice is added once.
    for (const TextStyle& style : newSheet.Styles)
        if (std::ranges::count(root.Styles, style) == 0)
            root.Styles.push_back(style);
    if (root.Styles.size() > known)
        SetTextTheme(root);
}

void RichTextExtensions::AddToRootStyleSheet(const TextStyle& style)
{
    AppendToRootStyleSheet({{style}});
}

std::string RichTextExtensions::ReplaceFontName(std::string_view text, std::string_view from,
                                                std::string_view to)
{
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = at + from.size();
        // An empty name must not match, or the loop would never advance. With "Body" replaced by
        // "Sans", "Body BodyBold" becomes "Sans BodyBold": the second Body is followed by a B,
        // which is a name character.
        const bool isWholeName = !from.empty() && text.substr(at).starts_with(from) &&
                                 (at == 0 || !IsNameCharacter(text[at - 1])) &&
                                 (end == text.size() || !IsNameCharacter(text[end]));
        result += isWholeName ? to : text.substr(at, 1);
        at = isWholeName ? end : at + 1;
    }
    return result;
}

} // namespace Tovrik
