/*
 * Keeps one registry for the whole process, in which markup looks up fonts, materials, styles and
 * sprites by name, and prepares plain text to pass through markup unchanged. Registering a font or
 * replacing the styles or the sprite finder refreshes all labels, while a change of materials only
 * redraws them.
 */
#include "engine/widgets/RichText.h"

#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/qt/LabelItem.h"

namespace Tovrik {
namespace {

struct Registry {
    std::map<std::string, Font, std::less<>> Fonts{
        {RichText::HEADING_FONT, {RichText::HEADING_FONT, {"League Spartan"}, 700}},
        {RichText::BODY_FONT, {RichText::BODY_FONT, {"Cabin"}, 500}},
        {RichText::BODY_BOLD_FONT, {RichText::BODY_BOLD_FONT, {"Cabin"}, 700}}};
    std::map<std::string, std::shared_ptr<const FontMaterial>, std::less<>> Materials;
    StyleSheet Styles;
    SpriteFinder Sprites;
    std::string CaseLanguage;
};

// Built on first use, so it can be called during the start-up of other static objects.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

// The first of several styles with the same name wins. The pointer leads into the vector and lasts
// only as long as that is unchanged.
const TextStyle* StyleSheet::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Styles, name, &TextStyle::Name);
    return found == Styles.end() ? nullptr : &*found;
}

void RichText::RegisterFont(Font font)
{
    const std::string name = font.Name;
    TheRegistry().Fonts[name] = std::move(font);
    LabelItem::RefreshAll();
}

// Registering the same name again overwrites the font in place, so an earlier pointer then shows
// the new one; Reset invalidates it.
const Font* RichText::FindFont(std::string_view name)
{
    const auto found = TheRegistry().Fonts.find(name);
    return found == TheRegistry().Fonts.end() ? nullptr : &found->second;
}

// The material must not be null, as its name becomes the key. Whoever already holds the replaced
// one keeps it alive.
void RichText::RegisterMaterial(std::shared_ptr<const FontMaterial> material)
{
    const std::string name = material->Name;
    TheRegistry().Materials[name] = std::move(material);
    LabelItem::RedrawAll();
}

std::shared_ptr<const FontMaterial> RichText::FindMaterial(std::string_view name)
{
    const auto found = TheRegistry().Materials.find(name);
    return found == TheRegistry().Materials.end() ? nullptr : found->second;
}

void RichText::ClearMaterials()
{
    TheRegistry().Materials.clear();
    LabelItem::RedrawAll();
}

const StyleSheet& RichText::DefaultStyleSheet()
{
    return TheRegistry().Styles;
}

void RichText::SetDefaultStyleSheet(StyleSheet sheet)
{
    TheRegistry().Styles = std::move(sheet);
    LabelItem::RefreshAll();
}

void RichText::SetDefaultSprites(SpriteFinder finder)
{
    TheRegistry().Sprites = std::move(finder);
    LabelItem::RefreshAll();
}

std::shared_ptr<Sprite> RichText::FindSprite(std::string_view name)
{
    const SpriteFinder& finder = TheRegistry().Sprites;
    // Calling an empty std::function would throw, so a finder that was never set counts as finding
    // nothing.
    std::shared_ptr<Sprite> found = finder ? finder(name) : nullptr;
    return found ? found : Sprite::Load(name);
}

void RichText::SetCaseLanguage(std::string isoCode)
{
    TheRegistry().CaseLanguage = std::move(isoCode);
}

const std::string& RichText::CaseLanguage()
{
    return TheRegistry().CaseLanguage;
}

void RichText::Reset()
{
    // A fresh registry brings the three built-in fonts back through its member initialisers.
    TheRegistry() = {};
}

std::string RichText::Escape(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        if (character == '<')
            escaped += TAG_BREAKER;
    }
    return escaped;
}

std::string RichText::EscapePath(std::string_view path)
{
    // A longer name could not stand whole on a line of a popup: the text would shrink to fit it, or it would
    // run out of its box.
    constexpr std::size_t LONGEST_WHOLE_NAME = 32;
    std::string text;
    for (std::size_t start = 0;;) {
        // Without a further slash the name runs to the end of the path; an empty path returns
        // empty text at once.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        // Names are escaped one by one, so the length test below counts the bytes of the raw name
        // without the added breakers.
        for (const char character : Escape(name)) {
            text += character;
            // U+2060, the word joiner, forbids a line break where it stands. In a longer name the
            // hyphens stay open to breaks.
            if (character == '-' && name.size() <= LONGEST_WHOLE_NAME)
                text += "\u2060";
        }
        if (end == path.size())
            return text;
        // `end` is 0 only for a leading slash, which is thereby tied to the first name.
        text += end == 0 ? "/\u2060" : "/";
        start = end + 1;
    }
}

std::string RichText::StripTags(std::string_view markup)
{
    std::string text;
    for (const TextRun& run : ParseMarkup(markup, 1, DefaultStyleSheet()))
        text += run.Text;
    return text;
}

} // namespace Tovrik
