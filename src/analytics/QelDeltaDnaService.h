#pragma once

#include "model/analytics/AnalyticsFields.h"
#include "runtime/Subscription.h"
#include "runtime/Time.h"

namespace Tovrik {

class IAnalyticsPlugin;
class IDeltaDnaSdk;
class QelDeltaDnaService;

/// What a game brings to the product analytics: its common fields and its events.
class DeltaDnaDataProvider {
public:
    virtual ~DeltaDnaDataProvider() = default;

    virtual void AddCommonFields(AnalyticsFields& fields) const = 0;
    /// The time stamp of an event; the device's time unless a game knows better.
    virtual DateTime GetDateTimeOverride() const;
    /// Has the game's events recorded through `service` while `lifetime` lasts.
    virtual void WireExtensions(QelDeltaDnaService& service, Lifetime& lifetime) = 0;
};

/// Starts the product-analytics SDK once a process, completes each event with the common fields, and has
/// them uploaded on a timer of its own.
class QelDeltaDnaService {
public:
    static constexpr const char* RELEASE_SCHEME = "live";

    QelDeltaDnaService(std::shared_ptr<DeltaDnaDataProvider> provider, std::shared_ptr<IDeltaDnaSdk> sdk,
                       std::shared_ptr<IAnalyticsPlugin> plugin);

    void Initialize(const std::optional<std::string>& userId, bool deferSendingData);
    void CustomEvent(const std::string& eventName, AnalyticsFields fields);
    void SetDeferSendingData(bool defer);
    /// The uploads go on.
    void Dispose() { lifetime.Dispose(); }

private:
    std::string ReadGoogleAdId() const;

    std::shared_ptr<DeltaDnaDataProvider> provider;
    std::shared_ptr<IDeltaDnaSdk> sdk;
    std::shared_ptr<IAnalyticsPlugin> plugin;
    std::string cachedGoogleAdId;
    bool initialized = false;
    Lifetime lifetime;
};

} // namespace Tovrik
