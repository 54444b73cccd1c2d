#pragma once

#include <string>

namespace Tovrik {

/// The native side of the analytics SDK, which knows the device. Any call may throw.
class IAnalyticsPlugin {
public:
    virtual ~IAnalyticsPlugin() = default;

    virtual void Init() = 0;

    /// `method` is "getClientOsVersion", "getCountryCode", "getDataConnectionType", "getDevClientVersion",
    /// "getPkgSrc" or "getGoogleAdId".
    virtual std::string Call(std::string_view method) = 0;
};

} // namespace Tovrik
