#pragma once

#include "analytics/sdk/AzureEventDispatcher.h"

#include <map>
#include <memory>

namespace Tovrik {

class DataService;
class EarlyMissionActivations;
class GameModel;
class IDateTimeService;
class IFirebaseSdk;
class IPlatformStore;
class IYeltAnalytics;
class MarvexCommonFields;
class UniverseModel;
class YeltTimeProvider;
class BalanceModel;

/// Where the events of testers go, so that they do not count as play.
struct QaEventHub : EventHub {};

/// Speaks the publisher's analytics schema, for one game. It sets the SDK up if the title data allows, and
/// wires the extensions, each of which turns one kind of game event into an event of the schema.
class MarvexAnalyticService {
public:
    static constexpr const char* ENABLE_YELT_SDK_KEY = "EnableYeltTransitionSdk";

    MarvexAnalyticService(std::shared_ptr<GameModel> model, std::shared_ptr<Tovrik::BalanceModel> balance,
                          std::shared_ptr<IPlatformStore> store, std::shared_ptr<IFirebaseSdk> firebase,
                          std::shared_ptr<DataService> data, std::shared_ptr<UniverseModel> universe,
                          std::shared_ptr<IDateTimeService> dateTimeService,
                          std::shared_ptr<IYeltAnalytics> yeltAnalytics,
                          std::shared_ptr<MarvexCommonFields> commonFields, std::shared_ptr<QaEventHub> qaHub,
                          std::shared_ptr<EarlyMissionActivations> earlyActivations);
    ~MarvexAnalyticService() { Dispose(); }

    /// With data protection on, nothing is set up and nothing is sent.
    void Initialize(bool dataProtectionEnabled);
    /// Leaves the SDK, which lives on, with nothing that points into this game.
    void Dispose();

    void SendEvent(const std::string& eventName, const AnalyticsFields& details);
    /// The last good ones when they cannot be built, and after `Dispose`.
    AnalyticsFields CommonProperties();

    /// Empty, with a warning, for an item that the balance lacks.
    std::string GetStoreItemInternalId(const std::string& itemId) const;

    // For the extensions.
    const std::shared_ptr<GameModel> Model;
    const std::shared_ptr<Tovrik::BalanceModel> BalanceModel;
    const std::shared_ptr<IPlatformStore> Store;
    const std::shared_ptr<IFirebaseSdk> Firebase;
    /// The missions that took their slots before the extensions listened.
    const std::shared_ptr<EarlyMissionActivations> EarlyActivations;
    Lifetime Disposables;

private:
    void InitYeltSdk(const std::map<std::string, std::string>& titleData);
    void LogEvent(const std::string& eventName, const AnalyticsFields& details);

    std::shared_ptr<DataService> data;
    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<IDateTimeService> dateTimeService;
    std::shared_ptr<IYeltAnalytics> yeltAnalytics;
    std::shared_ptr<MarvexCommonFields> commonFields;
    std::shared_ptr<QaEventHub> qaHub;
    QelLogger& logger;
    /// Null unless this service has set the SDK up.
    std::shared_ptr<YeltTimeProvider> timeProvider;
    AnalyticsFields cachedCommonProperties;
    bool disposed = false;
};

} // namespace Tovrik
