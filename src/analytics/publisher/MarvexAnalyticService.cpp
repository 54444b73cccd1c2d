/*
 * Starts the SDK for one game, hands it events, answers its requests for common properties and
 * cuts its ties to the game at the end. `Initialize` sets the SDK up if it may, then wires the
 * extensions, whose listeners report back through `SendEvent` or straight to Firebase. The SDK
 * pulls the common properties through a delegate that leads to `CommonProperties`, where the last
 * successful read is kept. `Dispose` drops the listeners, moves the clock over to the device's and
 * swaps that delegate for one that owns a copy of the kept fields.
 */
#include "analytics/publisher/MarvexAnalyticService.h"

#include "analytics/publisher/MarvexCommonFields.h"
#include "analytics/publisher/MarvexExtensions.h"
#include "analytics/sdk/CommonFieldDataStore.h"
#include "analytics/sdk/IYeltAnalytics.h"
#include "analytics/sdk/SdkTime.h"
#include "core/IDateTimeService.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "engine/Clock.h"
#include "model/UniverseModel.h"
#include "model/store/StoreItemData.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/store/IPlatformStore.h"

namespace Tovrik {

/// The SDK's clock: the game's, which follows the server's. Both of its times are UTC.
class YeltTimeProvider final : public IYeltAnalyticTimeProvider {
public:
    explicit YeltTimeProvider(std::shared_ptr<IDateTimeService> service) : dateTimeService(std::move(service))
    {}

    DateTime Now() const override { return UtcNow(); }
    DateTime UtcNow() const override
    {
        // With the service gone, the offset taken in `Detach` stands in for it. If the game's
        // clock was 5 seconds ahead, a device time of 12:01:00 is given as 12:01:05.
        return dateTimeService ? dateTimeService->UtcNow() : Clock::UtcNow() + aheadOfDevice;
    }

    /// The game's clock stops with its game. From here the device's carries the time on.
    void Detach()
    {
        // The offset must be taken before the reset, while `UtcNow` still asks the game's service.
        // Afterwards it would only return the device's time plus the old offset.
        aheadOfDevice = UtcNow() - Clock::UtcNow();
        dateTimeService.reset();
    }

private:
    std::shared_ptr<IDateTimeService> dateTimeService;
    TimeSpan aheadOfDevice;
};

namespace {

// A free function that fetches its own logger, because the delegate left behind by `Dispose` calls
// it when the service may no longer exist.
AnalyticsFields Stale(const AnalyticsFields& cached)
{
    QelLogger::GetLogger<MarvexAnalyticService>().Warning(
        "Attempting to get common properties on a disposed object, returning previous values");
    return cached;
}

} // namespace

MarvexAnalyticService::MarvexAnalyticService(
    std::shared_ptr<GameModel> model, std::shared_ptr<Tovrik::BalanceModel> balance,
    std::shared_ptr<IPlatformStore> store, std::shared_ptr<IFirebaseSdk> firebase,
    std::shared_ptr<DataService> data, std::shared_ptr<UniverseModel> universe,
    std::shared_ptr<IDateTimeService> dateTimeService, std::shared_ptr<IYeltAnalytics> yeltAnalytics,
    std::shared_ptr<MarvexCommonFields> commonFields, std::shared_ptr<QaEventHub> qaHub,
    std::shared_ptr<EarlyMissionActivations> earlyActivations)
    : Model(std::move(model)), BalanceModel(std::move(balance)), Store(std::move(store)),
      Firebase(std::move(firebase)), EarlyActivations(std::move(earlyActivations)), data(std::move(data)),
      universe(std::move(universe)), dateTimeService(std::move(dateTimeService)),
      yeltAnalytics(std::move(yeltAnalytics)), commonFields(std::move(commonFields)), qaHub(std::move(qaHub)),
      logger(QelLogger::GetLogger<MarvexAnalyticService>())
{}

void MarvexAnalyticService::Initialize(bool dataProtectionEnabled)
{
    if (dataProtectionEnabled)
        return;
    // The game starts whether or not it can be measured.
    Guarded([this] {
        // Without a login result there is no title data to allow the SDK, so it stays
        // unconfigured. The session manager is asked for either way and may be null.
        if (const auto login = Store->Account()->LastLoginResult())
            InitYeltSdk(login->InfoResultPayload.TitleData);
        if (ISessionManager* sessions = yeltAnalytics->SessionManager())
            sessions->StartOrResumeSession(false, false);
    });
    // Must precede the wiring: an extension may send while it is being wired, and the common
    // fields read then would lack the segments.
    commonFields->PlayerSegments = CommaList(data->ExternalData.PlayerSegments);

    MarvexExtensions::WireProgress(*this);
    MarvexExtensions::WireEconomyTransactions(*this);
    MarvexExtensions::WireAdsAndAirDrops(*this);
    Firebase->SetAnalyticsCollectionEnabled(true);
}

void MarvexAnalyticService::InitYeltSdk(const std::map<std::string, std::string>& titleData)
{
    const auto enabled = titleData.find(ENABLE_YELT_SDK_KEY);
    // A missing key counts as off. Leaving here keeps `timeProvider` null, by which `Dispose`
    // knows that it has no delegate to replace.
    if (enabled == titleData.end() || !IsTrue(enabled->second))
        return;
    timeProvider = std::make_shared<YeltTimeProvider>(dateTimeService);
    if (universe->ClientOverrides.UseQaAnalytics)
        yeltAnalytics->SetEventDispatcher(std::make_shared<AzureEventDispatcher>(*qaHub));
    // The delegate holds a bare `this`, so it is valid only until `Dispose` puts another in its
    // place. The time provider is shared with the SDK and kept here too, so that it can be
    // detached later.
    yeltAnalytics->Initialize(timeProvider, Model->YeltStatisticsMap.Data, MessageBroker::Default())
        .ConfigureDelegates([this] { return CommonProperties(); })
        .ConfigureCommonFieldDataStore(std::make_shared<CommonFieldDataStore>());
}

void MarvexAnalyticService::Dispose()
{
    // The destructor calls this as well, so a second run after an explicit `Dispose` has to do
    // nothing.
    if (std::exchange(disposed, true))
        return;
    // The extensions' listeners hold a reference to this service and must go before it does.
    Disposables.Dispose();
    if (timeProvider) {
        timeProvider->Detach();
        // The fields are captured by value, since the lambda outlives the member. If no read ever
        // succeeded, the copy is empty.
        yeltAnalytics->ConfigureDelegates([cached = cachedCommonProperties] { return Stale(cached); });
    }
}

void MarvexAnalyticService::SendEvent(const std::string& eventName, const AnalyticsFields& details)
{
    yeltAnalytics->AddEvent(eventName, details);
    LogEvent(eventName, details);
}

void MarvexAnalyticService::LogEvent(const std::string& eventName, const AnalyticsFields& details)
{
    // Leaving early also spares a full read of the common properties, which the text below would
    // otherwise trigger for each event.
    if (!logger.IsEnabled(LogLevel::Debug))
        return;
    std::string text = "Event=[" + eventName + "]\n";
    for (const auto& [key, value] : details)
        text += Format("{0,98}[{1}] = [{2}]({3})\n", "", key, ValueText(value), ValueTypeName(value));
    text += Format("{0,40}Start of Common Properties\n", "");
    for (const auto& [key, value] : CommonProperties())
        text += Format("{0,98}[{1}] = [{2}]({3}))\n", "", key, ValueText(value), ValueTypeName(value));
    logger.Debug("{0}", text);
}

AnalyticsFields MarvexAnalyticService::CommonProperties()
{
    if (disposed)
        return Stale(cachedCommonProperties);
    try {
        // When `Read` throws, the assignment does not happen and the previous fields survive
        // whole. Before the first success that means an empty set.
        cachedCommonProperties = commonFields->Read();
    } catch (const std::exception& error) {
        logger.Exception(error);
    }
    return cachedCommonProperties;
}

std::string MarvexAnalyticService::GetStoreItemInternalId(const std::string& itemId) const
{
    if (const auto item = BalanceModel->StoreItemDataCollection->TryGetValue(itemId))
        return item->InternalId();
    logger.Warning("[{0}] has no matching internal StoreItemData", itemId);
    return {};
}

} // namespace Tovrik
