/*
 * Picks the font group for the current language and hands it to labels as a function that maps a
 * reference font to the font of the same role. The map is loaded once from a packaged asset and
 * stays unchanged, which lets the service keep a bare pointer to the current group. At
 * construction and at each first-phase language change the group is looked up by the language's
 * enum name, and an event goes out only if the group differs.
 */
#include "ui/localization/LocalizedFontService.h"

#include "core/ReplayBroker.h"
#include "engine/PackagedResources.h"
#include "model/ui/UiEvents.h"
#include "runtime/Errors.h"
#include "ui/localization/LocalizationService.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

// Goes from reference font to role to the group's font. The name comes back unchanged when it has
// no role or when the group leaves that role empty, so a label is never given an empty font name
// on account of a gap in the map.
std::string Localize(const LanguageFontMap& map, const FontGroup& group, const std::string& referenceFont)
{
    // Checked first because GetReferenceFontType throws for a font without a role.
    if (!map.ReferenceFontToFontType.contains(referenceFont))
        return referenceFont;
    const std::string& font = group.GetFontByType(map.GetReferenceFontType(referenceFont));
    return font.empty() ? referenceFont : font;
}

} // namespace

const std::string& FontGroup::GetFontByType(FontType type) const
{
    switch (type) {
    case FontType::BlackItalic: return BlackItalic;
    case FontType::Medium: return Medium;
    case FontType::BlackItalicLargeNumbers: return BlackItalicLargeNumbers;
    case FontType::MediumBold: return MediumBold;
    }
    throw std::invalid_argument(Format("Font type [{0}] doesn't exist for FontGroup!", type));
}

// The three sections are required, and at() throws when one is missing. A group may leave out
// roles: they become empty names, which Localize answers with the reference font.
std::shared_ptr<LanguageFontMap> LanguageFontMap::FromAsset(const Asset& asset)
{
    const auto json = nlohmann::json::parse(asset.Bytes);
    auto map = std::make_shared<LanguageFontMap>();
    for (const auto& [name, font] : json.at("Fonts").items())
        map->Fonts.push_back({name, font.at("Families").get<std::vector<std::string>>(), font.at("Weight")});
    for (const auto& [name, role] : json.at("ReferenceFonts").items())
        map->ReferenceFontToFontType[name] = ParseEnum<FontType>(role.get<std::string>()).value();
    for (const auto& [name, group] : json.at("Groups").items())
        map->FontMap[name] = {group.value("BlackItalic", ""), group.value("Medium", ""),
                              group.value("BlackItalicLargeNumbers", ""), group.value("MediumBold", "")};
    return map;
}

FontType LanguageFontMap::GetReferenceFontType(const std::string& referenceFont) const
{
    const auto found = ReferenceFontToFontType.find(referenceFont);
    if (found == ReferenceFontToFontType.end())
        throw KeyNotFoundError(Format("[{0}] is not a reference font.", referenceFont));
    return found->second;
}

const FontGroup* LanguageFontMap::GetFontGroupForLanguage(const std::string& language) const
{
    const auto found = FontMap.find(language);
    return found == FontMap.end() ? nullptr : &found->second;
}

LocalizedFontService::LocalizedFontService()
    : fontMap(PackagedResources::Load<LanguageFontMap>(FONT_MAP_PATH))
{
    if (!fontMap || !fontMap->GetFontGroupForLanguage(DEFAULT_GROUP))
        throw std::runtime_error(Format("There is no default font group in [{0}].", FONT_MAP_PATH));
    // Fonts are registered before the first event is published, since a label may apply one of
    // them at once.
    for (const Font& font : fontMap->Fonts)
        RichText::RegisterFont(font);
    // No group is set yet, so this first call always publishes, whatever the language.
    OnLanguageChanged();
    languageChanges = LocalizationService::Instance()->LocalizationChangedFirst().Subscribe(
        [this] { OnLanguageChanged(); });
}

const FontGroup& LocalizedFontService::GetFontGroupByLanguage(const std::string& language) const
{
    const FontGroup* own = fontMap->GetFontGroupForLanguage(language);
    // The constructor makes sure that there is a default group.
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
    return own ? *own : *fontMap->GetFontGroupForLanguage(DEFAULT_GROUP);
}

std::string LocalizedFontService::GetLocalizedFont(const std::string& referenceFont) const
{
    return Localize(*fontMap, *currentFontGroup, referenceFont);
}

void LocalizedFontService::OnLanguageChanged()
{
    const FontGroup* group =
        &GetFontGroupByLanguage(EnumName(LocalizationService::Instance()->CurrentLanguage()));
    // Two languages without groups of their own share the default one, so a switch between them
    // publishes nothing.
    if (group == currentFontGroup)
        return;
    // Set before publishing, so that a receiver that asks this service for a font already gets the
    // new group's. The event's function holds the map as well as the group, because the group
    // lives inside the map.
    currentFontGroup = group;
    // The broker may keep the event for longer than this service lives.
    ReplayBroker::Default()->Publish(FontChangeEvent{
        [map = fontMap, group](const std::string& font) { return Localize(*map, *group, font); }});
}

} // namespace Tovrik
