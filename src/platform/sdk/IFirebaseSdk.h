#pragma once

#include "model/analytics/AnalyticsFields.h"
#include "runtime/Observable.h"

namespace Tovrik {

/// The outside service that counts milestones and collects crash reports.
class IFirebaseSdk {
public:
    static constexpr const char* AVAILABLE = "Available";

    virtual ~IFirebaseSdk() = default;

    virtual void SetLogLevel(int level) = 0;
    /// Answers once: `AVAILABLE`, or what is wrong.
    virtual Observable<std::string> CheckAndFixDependencies() = 0;
    virtual void CreateDefaultApp() = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsFields& parameters = {}) = 0;

    virtual void SetCrashUserId(const std::string& userId) = 0;
    virtual void LogBreadcrumb(const std::string& message) = 0;
    /// As an error that the game survived.
    virtual void LogException(const std::exception& exception) = 0;
};

} // namespace Tovrik
