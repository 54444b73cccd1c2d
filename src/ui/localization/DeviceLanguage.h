#pragma once

#include "core/EnumNames.h"
#include "engine/Application.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// Its numbers are stored in the preferences, and its names form file names and resource paths.
using DeviceLanguage = SystemLanguage;
EnumTable<DeviceLanguage> EnumNames(DeviceLanguage);

/// The preference that holds the number of the player's language.
inline constexpr const char* LANGUAGE_PREFERENCE = "LanguageSelectValue";
/// The ISO code of a language that the player chose and the account may not have heard of yet.
inline constexpr const char* UNSENT_ACCOUNT_LANGUAGE = "LanguageSelectUnsent";

/// The ten languages of the game, with the ISO 639-1 codes by which the backend knows them.
namespace LanguageIsoUtility {

std::vector<DeviceLanguage> GetSupportedLanguages();

/// Empty for a language that is not supported.
std::string GetIsoCode(DeviceLanguage language);
inline std::string GetIsoCodeForLanguage(DeviceLanguage language)
{
    return GetIsoCode(language);
}

/// Codes are matched exactly.
DeviceLanguage GetLanguageForIsoCode(std::string_view isoCode, DeviceLanguage defaultLanguage);

} // namespace LanguageIsoUtility
} // namespace Tovrik
