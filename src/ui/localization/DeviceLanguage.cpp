/*
 * Holds the table that pairs each supported language with its ISO code, and answers lookups both
 * ways by searching it from the start. The enum's names are a separate, wider table, so a language
 * can have a name without being supported.
 */
#include "ui/localization/DeviceLanguage.h"

#include <ranges>

namespace Tovrik {
namespace {

using enum SystemLanguage;
using Entry = std::pair<DeviceLanguage, std::string_view>;

/// In the order of the language list.
constexpr Entry SUPPORTED_LANGUAGES_WITH_CODES[]{
    {English, "en"}, {French, "fr"},  {German, "de"},   {Italian, "it"}, {Portuguese, "pt"},
    {Spanish, "es"}, {Turkish, "tr"}, {Japanese, "ja"}, {Korean, "ko"},  {Russian, "ru"}};

} // namespace

EnumTable<DeviceLanguage> EnumNames(DeviceLanguage)
{
    // Arabic and Unknown have names here but no ISO code above.
    static constexpr Entry NAMES[]{{Arabic, "Arabic"},   {English, "English"},       {French, "French"},
                                   {German, "German"},   {Italian, "Italian"},       {Japanese, "Japanese"},
                                   {Korean, "Korean"},   {Portuguese, "Portuguese"}, {Russian, "Russian"},
                                   {Spanish, "Spanish"}, {Turkish, "Turkish"},       {Unknown, "Unknown"}};
    return NAMES;
}

std::vector<DeviceLanguage> LanguageIsoUtility::GetSupportedLanguages()
{
    // The order of the table is kept, and `LocalizationService` relies on it: it counts the first
    // six as having a Latin font.
    const auto languages = SUPPORTED_LANGUAGES_WITH_CODES | std::views::keys;
    return {languages.begin(), languages.end()};
}

std::string LanguageIsoUtility::GetIsoCode(DeviceLanguage language)
{
    // Callers use the empty result as the test for support: Arabic gives an empty string.
    for (const auto& [supported, code] : SUPPORTED_LANGUAGES_WITH_CODES)
        if (supported == language)
            return std::string(code);
    return {};
}

DeviceLanguage LanguageIsoUtility::GetLanguageForIsoCode(std::string_view isoCode,
                                                         DeviceLanguage defaultLanguage)
{
    // Neither case nor region is adjusted, so "EN" and "pt-BR" both give the default.
    for (const auto& [language, code] : SUPPORTED_LANGUAGES_WITH_CODES)
        if (code == isoCode)
            return language;
    return defaultLanguage;
}

} // namespace Tovrik
