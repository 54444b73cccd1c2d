#pragma once

#include "analytics/sdk/SdkTime.h"

#include <map>
#include <memory>

namespace Tovrik {

class IAnalyticsPlugin;

inline constexpr const char* SDK_VERSION_VALUE = "yelt-analytics-0.6.4";

/// What a first play starts with. It goes by the device's clock until it is given another.
class SdkDefaultValuesProvider {
public:
    void SetTimeProvider(std::shared_ptr<IYeltAnalyticTimeProvider> provider)
    {
        timeProvider = std::move(provider);
    }

    std::string GetDefaultFirstPlay() const { return DateUtils::ToISO8601(timeProvider->UtcNow()); }
    double GetDefaultFirstPlayTimeOffset() const { return DateUtils::GetTimeZoneOffset(); }
    std::string GetDefaultPlayerId() const;
    std::string GetDefaultFirstClientVersion() const;

private:
    std::shared_ptr<IYeltAnalyticTimeProvider> timeProvider =
        std::make_shared<DefaultYeltAnalyticTimeProvider>();
};

/// Facts about the device, each asked of the native plug-in once. One that the plug-in fails to give reads
/// "Invalid" until the cache is cleared.
class PlatformDataProvider {
public:
    static constexpr const char* PLATFORM_NAME = "android";

    explicit PlatformDataProvider(std::shared_ptr<IAnalyticsPlugin> plugin);

    std::string GetClientOsVersion() { return Ask("getClientOsVersion"); }
    std::string GetCountryCode() { return Ask("getCountryCode"); }
    std::string GetDataConnectionType() { return Ask("getDataConnectionType"); }
    std::string GetDevClientVersion() { return Ask("getDevClientVersion"); }
    std::string GetPkgSrc() { return Ask("getPkgSrc"); }
    std::string GetAdvertisingIdentifier() { return Ask("getGoogleAdId"); }

    void ClearCachedStrings() { answers.clear(); }

private:
    std::string Ask(const std::string& method);

    std::shared_ptr<IAnalyticsPlugin> plugin;
    std::map<std::string, std::string> answers;
};

namespace LanguageUtils {

/// The system language in two letters; "un" for one that the schema lacks.
std::string GetLanguageCode();

} // namespace LanguageUtils
} // namespace Tovrik
