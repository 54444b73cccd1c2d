#pragma once

#include "platform/sdk/IAnalyticsPlugin.h"
#include "platform/sdk/IDeltaDnaSdk.h"
#include "platform/sdk/IFirebaseSdk.h"
#include "standins/JsonLinesFile.h"

#include <deque>

namespace Tovrik {

/// Describes a desktop to the analytics SDK. There is no advertising id, so it gives the one of zeros.
class DesktopAnalyticsPlugin final : public IAnalyticsPlugin {
public:
    void Init() override {}
    std::string Call(std::string_view method) override;
};

/// Stands in for the milestone and crash service, with `milestones.jsonl` and `crash-reports.jsonl`.
class MilestoneJournal final : public IFirebaseSdk {
public:
    void SetLogLevel(int) override {}
    Observable<std::string> CheckAndFixDependencies() override;
    void CreateDefaultApp() override {}

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const AnalyticsFields& parameters) override;

    void SetCrashUserId(const std::string& id) override { userId = id; }
    void LogBreadcrumb(const std::string& message) override;
    void LogException(const std::exception& exception) override;

private:
    JsonLinesFile milestones{"milestones"};
    JsonLinesFile crashReports{"crash-reports"};
    bool isCollecting = false;
    /// Held back until collection is switched on.
    std::deque<std::string> waiting;
    std::deque<std::string> breadcrumbs;
    std::string userId;
};

/// Stands in for the product-analytics service: an upload appends to `product-events.jsonl`.
class ProductEventJournal final : public IDeltaDnaSdk {
public:
    ~ProductEventJournal() override { Upload(); }

    bool HasStarted() const override { return userId.has_value(); }
    void StartSDK(const std::optional<std::string>& id) override;
    void SetTimestampFunc(Callback<DateTime()> function) override { timestamp = std::move(function); }
    void RecordEvent(const std::string& name, const AnalyticsFields& fields) override;
    void Upload() override;
    std::string CountryCode() const override;

private:
    JsonLinesFile file{"product-events"};
    std::optional<std::string> userId;
    Callback<DateTime()> timestamp;
    std::deque<std::string> waiting;
};

} // namespace Tovrik
