/*
 * Builds lookup keys from industry ids and passes them to `Translate`; the suffixed name reuses
 * the plain one.
 */
#include "economy/IndustryConstants.h"

#include "engine/TextCase.h"
#include "model/Translate.h"
#include "runtime/Format.h"

namespace Tovrik::IndustryConstants {

std::string GetTranslatedIndustryName(const std::string& industryId, bool allIndustriesTitle)
{
    const std::string key = ToLower(industryId);
    // The id "Ore" gives the key "ore", or "ore.allindustries" for the title.
    return Translate(allIndustriesTitle ? Format(ALL_INDUSTRIES_TOKEN_FORMAT, key) : key);
}

std::string GetTranslatedIndustryNameWithSuffix(const std::string& industryId)
{
    return GetTranslatedIndustryName(industryId) + " " + Translate(INDUSTRIES_POSTFIX_TOKEN);
}

std::string GetAllIndustriesTranslation()
{
    return Translate(ALL_INDUSTRIES_TOKEN);
}

} // namespace Tovrik::IndustryConstants
