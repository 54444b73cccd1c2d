#pragma once

#include "model/ads/AdEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

struct MaxSdkAdUnit {
    /// The placement that callers ask for.
    std::string Name;
    /// The SDK's id for it.
    std::string AdUnit;
};
using MaxSdkAds = std::vector<MaxSdkAdUnit>;

/// The ad settings: which unit serves each placement, and how long a request waits.
struct MaxSdkConfig {
    static constexpr const char* RESOURCE_PATH = "MaxSdkConfig";

    /// Reads the packaged settings. Throws if they are missing or malformed.
    static MaxSdkConfig Load();

    /// An unknown placement is logged as an error.
    std::optional<std::string> GetAdUnit(AdType adType, const std::string& placement) const;

    std::string DevKey;
    MaxSdkAds RewardedAds;
    MaxSdkAds Interstitials;
    float SecondsToWaitForAdToLoad = 2;
    /// How long an ad may take to appear.
    float SecondsBeforeAdWatchTimesOut = 5;
    float SecondsToWaitPostAdPlay = 0.25f;
};

} // namespace Tovrik
