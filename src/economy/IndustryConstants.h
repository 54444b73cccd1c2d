#pragma once

#include <string>

/// The names of industries in the player's language.
namespace Tovrik::IndustryConstants {

inline constexpr const char* ALL_INDUSTRIES_TOKEN = "allindustries";
inline constexpr const char* ALL_INDUSTRIES_TOKEN_FORMAT = "{0}.allindustries";
inline constexpr const char* INDUSTRIES_POSTFIX_TOKEN = "industries";

/// With `allIndustriesTitle`, the title that stands for all of that industry's generators.
std::string GetTranslatedIndustryName(const std::string& industryId, bool allIndustriesTitle = false);
/// The name, followed by the word for industries.
std::string GetTranslatedIndustryNameWithSuffix(const std::string& industryId);
std::string GetAllIndustriesTranslation();

} // namespace Tovrik::IndustryConstants
