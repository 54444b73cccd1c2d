/*
 * Turns the packaged JSON into a MaxSdkConfig, throwing when the file or a required key is
 * missing, and later looks up a placement's unit in the list for its ad type.
 */
#include "platform/ads/MaxSdkConfig.h"

#include "core/logging/QelLogger.h"
#include "engine/PackagedResources.h"
#include "platform/ads/AdsUtilities.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

// A unit without "name" throws, while one without "android" is still listed, with the default id.
MaxSdkAds ReadUnits(const nlohmann::json& list)
{
    MaxSdkAds units;
    for (const nlohmann::json& unit : list.at("Ads"))
        units.push_back({unit.at("name"), unit.value("android", "")});
    return units;
}

} // namespace

MaxSdkConfig MaxSdkConfig::Load()
{
    const auto text = PackagedResources::LoadText(RESOURCE_PATH);
    if (!text)
        throw std::runtime_error(Format("The ad settings [{0}] are missing.", RESOURCE_PATH));
    const auto json = nlohmann::json::parse(*text);
    MaxSdkConfig config{json.at("devKey"), ReadUnits(json.at("rewardedAds")),
                        ReadUnits(json.at("interstitials"))};
    // An absent key leaves the struct's own default: without "secondsToWaitPostAdPlay" the wait
    // stays at 0.25.
    const auto read = [&json](const char* name, float& seconds) { seconds = json.value(name, seconds); };
    read("secondsToWaitForAdToLoad", config.SecondsToWaitForAdToLoad);
    read("secondsBeforeAdWatchTimesOut", config.SecondsBeforeAdWatchTimesOut);
    read("secondsToWaitPostAdPlay", config.SecondsToWaitPostAdPlay);
    return config;
}

// The first unit with exactly this name wins. An offer wall has no list here, so it ends like an
// unknown placement, logged and without a unit; other types throw.
std::optional<std::string> MaxSdkConfig::GetAdUnit(AdType adType, const std::string& placement) const
{
    if (adType == AdType::RewardedVideo || adType == AdType::Interstitial) {
        for (const MaxSdkAdUnit& unit : adType == AdType::RewardedVideo ? RewardedAds : Interstitials)
            if (unit.Name == placement)
                return unit.AdUnit;
    } else if (adType != AdType::OfferWall) {
        throw std::out_of_range("adType");
    }
    QelLogger::GetLogger<MaxSdkConfig>().Error("Requesting [{0}] Placement that doesnt exist [{1}]",
                                               EnumName(adType), placement);
    return std::nullopt;
}

} // namespace Tovrik
