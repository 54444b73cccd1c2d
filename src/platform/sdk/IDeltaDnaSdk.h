#pragma once

#include "model/analytics/AnalyticsFields.h"
#include "runtime/Callback.h"
#include "runtime/Subscription.h"
#include "runtime/Time.h"

namespace Tovrik {

/// The product-analytics service. It collects events until it is told to upload them, and lasts as long as
/// the process.
class IDeltaDnaSdk {
public:
    virtual ~IDeltaDnaSdk() = default;

    virtual bool HasStarted() const = 0;
    /// Without an id it uses one of its own.
    virtual void StartSDK(const std::optional<std::string>& userId) = 0;
    /// An empty function returns to the device's clock.
    virtual void SetTimestampFunc(Callback<DateTime()> timestamp) = 0;
    virtual void RecordEvent(const std::string& name, const AnalyticsFields& fields) = 0;
    virtual void Upload() = 0;
    virtual std::string CountryCode() const = 0;

    struct {
        bool BackgroundEventUpload = true;
        int BackgroundEventUploadStartDelaySeconds = 0;
        int BackgroundEventUploadRepeatRateSeconds = 60;
    } Settings;

    std::string ClientVersion;
    std::string CrossGameUserID;
    /// The repeating call of `Upload`. It is kept here because it outlives the game that starts it.
    Subscription RepeatingUpload;
};

} // namespace Tovrik
