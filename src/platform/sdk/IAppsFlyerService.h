#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tovrik {

using AttributionFields = std::map<std::string, std::string>;

struct AppsFlyerConfig {
    std::string DevKey;
    std::string AppId;

    bool operator==(const AppsFlyerConfig&) const = default;
};

/// Install attribution, as the game sees it.
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;

    virtual void Initialize(bool dataProtectionEnabled) = 0;
    virtual void SendEvent(const std::string& eventName, const AttributionFields& eventData = {}) = 0;
    virtual void SendCrossPromoEventAndOpenStore(const std::string& campaignName,
                                                 const std::string& appId) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& campaignName,
                                              const std::string& platformAppId) = 0;
    virtual void StopService() = 0;
};

/// What the attribution service needs from the game: who is playing, the settings, and the events.
class IAppsFlyerDataProvider {
public:
    virtual ~IAppsFlyerDataProvider() = default;

    virtual std::string PlayFabId() const = 0;
    /// Empty while the analytics SDK is off.
    virtual std::string PlayerId() const = 0;
    /// The same until `ResetSession`.
    virtual std::string SessionId() = 0;
    virtual std::string CustomerUserId() = 0;
    virtual bool ShouldRequestIdfaPermissions() const = 0;
    virtual std::optional<AppsFlyerConfig> LoadConfig() const = 0;

    virtual void InitializeData(IAppsFlyerService* service) = 0;
    /// Events go to `service` until `Dispose`.
    virtual void InitializeAnalyticExtensions(IAppsFlyerService* service) = 0;
    virtual void ResetSession() = 0;
    virtual void AddCustomFields(AttributionFields& fields) const = 0;
    virtual void Dispose() = 0;
};

/// The process's one gate to the attribution SDK. Until it is initialised it sends nothing.
class IAppsFlyerApi {
public:
    virtual ~IAppsFlyerApi() = default;

    virtual bool IsDebug() const = 0;
    virtual void StartSdk() = 0;
    virtual void StopSdk() = 0;
    virtual void SendEvent(const std::string& eventName, const AttributionFields& eventData) = 0;
    virtual void SendCrossPromoEventAndOpenStore(const std::string& campaignName, const std::string& appId,
                                                 const AttributionFields& eventData) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& campaignName, const std::string& appId,
                                              const AttributionFields& eventData) = 0;
    virtual void SetAdditionalData(const AttributionFields& data) = 0;
    /// The provider must outlive its use here, or be replaced first.
    virtual void SetDataProvider(IAppsFlyerDataProvider* dataProvider) = 0;
    virtual void Initialize() = 0;
};

} // namespace Tovrik
