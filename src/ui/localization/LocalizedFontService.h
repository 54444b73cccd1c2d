#pragma once

#include "engine/widgets/RichText.h"
#include "runtime/Subscription.h"
#include "ui/localization/FontType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

struct Asset;

/// The names of the fonts that write one script, by role.
struct FontGroup {
    std::string BlackItalic;
    std::string Medium;
    std::string BlackItalicLargeNumbers;
    std::string MediumBold;

    const std::string& GetFontByType(FontType type) const;
};

/// Which fonts each language uses, and the role of each font that templates are written with.
struct LanguageFontMap {
    static constexpr std::string_view ASSET_KIND = "LanguageFontMap";
    static std::shared_ptr<LanguageFontMap> FromAsset(const Asset& asset);

    /// Throws `KeyNotFoundError` for a font that is no reference font.
    FontType GetReferenceFontType(const std::string& referenceFont) const;
    /// Null when the language has no group of its own.
    const FontGroup* GetFontGroupForLanguage(const std::string& language) const;

    /// The fonts that the groups need beyond the engine's own.
    std::vector<Font> Fonts;
    std::map<std::string, FontType> ReferenceFontToFontType;
    std::map<std::string, FontGroup> FontMap;
};

/// Follows the language with a group of fonts. Each change of group is a `FontChangeEvent` on the replay
/// broker, so that texts made later still learn of it.
class LocalizedFontService {
public:
    static constexpr const char* FONT_MAP_PATH = "Fonts/LocalizedFontMap";
    static constexpr const char* DEFAULT_GROUP = "Default";

    LocalizedFontService();

    const FontGroup& CurrentFontGroup() const { return *currentFontGroup; }
    /// The default group for a language without one of its own.
    const FontGroup& GetFontGroupByLanguage(const std::string& language) const;
    /// The current group's font of the same role. A font without a role stands for itself.
    std::string GetLocalizedFont(const std::string& referenceFont) const;

    void Dispose() { languageChanges.Dispose(); }

private:
    void OnLanguageChanged();

    std::shared_ptr<const LanguageFontMap> fontMap;
    const FontGroup* currentFontGroup = nullptr;
    Subscription languageChanges;
};

} // namespace Tovrik
