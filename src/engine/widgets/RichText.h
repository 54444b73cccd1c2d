#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

class Sprite;

/// A typeface under the name that labels and `<font>` tags use. Glyphs that none of its families has come
/// from the Noto fonts.
struct Font {
    std::string Name;
    std::vector<std::string> Families;
    /// 400 is regular, 700 bold, 900 black.
    int Weight = 400;
    bool Italic = false;
};

/// How glyphs are painted. Lengths are fractions of the font size; dilation, outline and glow or shadow
/// softness together reach a quarter of it at most.
struct FontMaterial {
    std::string Name;
    Color FaceColor;
    /// Thickens the strokes, or thins them when negative.
    float FaceDilate = 0;
    Color OutlineColor = Color::Black();
    float OutlineWidth = 0;
    float OutlineSoftness = 0;
    Color ShadowColor = Color::Clear();
    Vector2 ShadowOffset{0, -0.06f};
    float ShadowSoftness = 0;
    Color GlowColor = Color::Clear();
    float GlowWidth = 0;

    bool operator==(const FontMaterial&) const = default;
};

/// `<style=Name>` stands for the opening markup. Whatever that opens ends at `</style>`, which then adds
/// the closing markup.
struct TextStyle {
    std::string Name;
    std::string Opening;
    std::string Closing;

    bool operator==(const TextStyle&) const = default;
};

struct StyleSheet {
    std::vector<TextStyle> Styles;

    const TextStyle* Find(std::string_view name) const;
};

/// Finds the picture of a `<sprite name=...>` tag; null if there is none.
using SpriteFinder = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

/// What markup can name, for all labels. Those on screen follow a change at once.
namespace RichText {

/// The fonts that always exist.
inline constexpr const char* HEADING_FONT = "Heading";
inline constexpr const char* BODY_FONT = "Body";
inline constexpr const char* BODY_BOLD_FONT = "BodyBold";

/// Adds a font or replaces the one of that name.
void RegisterFont(Font font);
/// Null if there is none of that name.
const Font* FindFont(std::string_view name);

/// For `<font="Heading" material="Name">`. Replaces the material of that name.
void RegisterMaterial(std::shared_ptr<const FontMaterial> material);
std::shared_ptr<const FontMaterial> FindMaterial(std::string_view name);
void ClearMaterials();

const StyleSheet& DefaultStyleSheet();
void SetDefaultStyleSheet(StyleSheet sheet);

/// Asked after a label's own finder. What neither knows is taken for the path of a packaged sprite.
void SetDefaultSprites(SpriteFinder finder);
std::shared_ptr<Sprite> FindSprite(std::string_view name);

/// The language whose rules put a text in capitals, as an ISO 639-1 code: in Turkish "i" becomes "İ". Empty
/// for rules that ignore the language.
void SetCaseLanguage(std::string isoCode);
const std::string& CaseLanguage();

/// Back to the built-in fonts and nothing else.
void Reset();

/// Makes text from outside, such as a player's name, show as it is whatever tags it holds.
std::string Escape(std::string_view text);
/// The same for a path, which may then break after its separators, but not after the first, nor at a hyphen
/// in a name short enough to stand whole on a line.
std::string EscapePath(std::string_view path);
/// What a label would show of this markup.
std::string StripTags(std::string_view markup);

} // namespace RichText

} // namespace Tovrik
