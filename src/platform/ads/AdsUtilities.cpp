/*
 * Gives the ad enums their names and turns a finished ad into the strings for statistics. The
 * tables at the top supply the type name that GetAdWatchFinishedType builds on.
 */
#include "platform/ads/AdsUtilities.h"

#include <stdexcept>

namespace Tovrik {

// The argument serves only to pick the overload. The table is static, so it outlives the call.
EnumTable<AdType> EnumNames(AdType)
{
    using enum AdType;
    static constexpr std::pair<AdType, std::string_view> NAMES[]{
        {RewardedVideo, "RewardedVideo"}, {Interstitial, "Interstitial"}, {OfferWall, "OfferWall"}};
    return NAMES;
}

EnumTable<ShowResult> EnumNames(ShowResult)
{
    using enum ShowResult;
    static constexpr std::pair<ShowResult, std::string_view> NAMES[]{{Failed, "Failed"},
                                                                     {Skipped, "Skipped"},
                                                                     {Finished, "Finished"},
                                                                     {NoAdsAvailable, "NoAdsAvailable"},
                                                                     {NoProvider, "NoProvider"}};
    return NAMES;
}

std::string AdsUtilities::GetFinishReason(const AdFinishEvent& event)
{
    return IsSuccess(event.ShowResult) ? "Success" : "PlatformFailure";
}

std::string AdsUtilities::GetAdWatchFinishedType(const AdFinishEvent& event)
{
    // A request with no data at all also ends in the throw, since casting a null pointer gives
    // null.
    const auto* data = dynamic_cast<const AdRequestData*>(event.Request.Data.get());
    if (!data)
        throw std::invalid_argument("The ad request carries no AdRequestData.");
    // Without metadata the note about missing ads is left out too. With "3" as metadata, a
    // rewarded request that found no ad gives "RewardedVideo:3, No Ads Were Available".
    if (data->MetaData.empty())
        return EnumName(event.Type);
    return EnumName(event.Type) + ":" + data->MetaData +
           (event.ShowResult == ShowResult::NoAdsAvailable ? ", No Ads Were Available" : "");
}

} // namespace Tovrik
