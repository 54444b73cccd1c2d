#pragma once

#include "analytics/sdk/AzureEventDispatcher.h"
#include "analytics/sdk/DataProviders.h"

namespace Tovrik {

class MessageBroker;
class YeltAnalyticsDataAccess;
struct YeltAnalyticsModel;

/// Keeps the stored session in step with the session events, and its last active time with a heartbeat.
class SessionStatisticExtension {
public:
    static constexpr float HEARTBEAT_SECONDS = 5;

    SessionStatisticExtension(YeltAnalyticsDataAccess& data, const IYeltAnalyticTimeProvider& timeProvider,
                              MessageBroker& broker);

    void Update(float deltaTime);
    void Paused(bool isPaused) { paused = isPaused; }
    void LoadFromLegacyData(const YeltAnalyticsModel& model);
    void Reset();

private:
    void OnSessionEnd();

    YeltAnalyticsDataAccess& data;
    const IYeltAnalyticTimeProvider& timeProvider;
    TimeIntervalHandler heartbeat{HEARTBEAT_SECONDS};
    bool paused = false;
    Lifetime lifetime;
};

/// Maintains the SDK's stored values. Making one reads the application's and the platform's afresh, and
/// gives a first play those that it then keeps for good.
class StatisticExtensionContainer {
public:
    StatisticExtensionContainer(YeltAnalyticsDataAccess& data, const IYeltAnalyticTimeProvider& timeProvider,
                                MessageBroker& broker, const SdkDefaultValuesProvider& defaults,
                                std::shared_ptr<IAnalyticsPlugin> plugin);

    void LoadFromLegacyData(const YeltAnalyticsModel& model);
    void Update(float deltaTime) { session.Update(deltaTime); }
    void Paused(bool isPaused) { session.Paused(isPaused); }
    /// Makes this a new player's first play.
    void Reset();

private:
    void ReadApplication();
    void ReadPlatform();
    void FillFirstPlay();
    void CountDaysRetained();

    YeltAnalyticsDataAccess& data;
    const SdkDefaultValuesProvider& defaults;
    PlatformDataProvider platform;
    SessionStatisticExtension session;
};

} // namespace Tovrik
