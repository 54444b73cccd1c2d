#pragma once

#include "core/EnumNames.h"
#include "model/ads/AdEvents.h"

namespace Tovrik {

EnumTable<AdType> EnumNames(AdType);
EnumTable<ShowResult> EnumNames(ShowResult);

/// What a rewarded ad is watched for; it goes with every request of the game.
struct AdRequestData final : IAdRequestData {
    bool Optional = false;
    /// The id of what the view grants.
    std::string Reward;
    /// Where in the game the ad was offered, and by which feature.
    std::string Context;
    std::string Origin;
    /// A count whose meaning is the feature's; may be empty.
    std::string MetaData;
};

/// How statistics and analytics class the end of an ad.
namespace AdsUtilities {

/// The player is not to blame for an empty inventory, so that counts as a success too.
constexpr bool IsSuccess(ShowResult result)
{
    return result == ShowResult::Finished || result == ShowResult::NoAdsAvailable;
}

constexpr bool IsFailure(ShowResult result)
{
    return !IsSuccess(result);
}

std::string GetFinishReason(const AdFinishEvent& event);
/// Throws `std::invalid_argument` unless the request carries an `AdRequestData`.
std::string GetAdWatchFinishedType(const AdFinishEvent& event);

} // namespace AdsUtilities
} // namespace Tovrik
