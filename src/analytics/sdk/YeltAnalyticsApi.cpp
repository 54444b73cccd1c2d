/*
 * Takes the game's events and the SDK's own, adds the common fields and hands them to the
 * dispatcher. The working parts live in Internals, which Initialize builds; while it is absent the
 * SDK is off, and calls that need it do nothing or give an empty result. Session events come back
 * from SessionManager through OnAutoEvent and join the game's in TrackEvent. Initialize has to
 * come before ConfigureCommonFieldDataStore, which also finishes the migration of legacy data.
 */
#include "analytics/sdk/YeltAnalyticsApi.h"

#include "analytics/sdk/LegacyData.h"
#include "analytics/sdk/SdkCommonFieldsProvider.h"
#include "analytics/sdk/SessionManager.h"
#include "analytics/sdk/StatisticExtensionContainer.h"
#include "analytics/sdk/YeltAnalyticsDataAccess.h"
#include "core/logging/QelLogger.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

// The members stand in order of dependence: Sessions and Statistics keep references to what Data,
// Time and Broker point to, so these are built before them and destroyed after them.
struct YeltAnalyticsApi::Internals {
    Internals(YeltAnalyticsApi& api, std::shared_ptr<IYeltAnalyticTimeProvider> time,
              std::shared_ptr<TypedStatisticMap> map, std::shared_ptr<MessageBroker> broker)
        : Data(std::make_shared<YeltAnalyticsDataAccess>(std::move(map))), Time(std::move(time)),
          Broker(std::move(broker)),
          Sessions(*Data, *Time, *Broker, [&api](const YeltAutoEvent& event) { api.OnAutoEvent(event); }),
          Statistics(*Data, *Time, *Broker, api.defaults, api.plugin), Fields(Data, Time)
    {}

    std::shared_ptr<YeltAnalyticsDataAccess> Data;
    std::shared_ptr<IYeltAnalyticTimeProvider> Time;
    std::shared_ptr<MessageBroker> Broker;
    // Qualified, because inside YeltAnalyticsApi the plain name finds the method SessionManager().
    Tovrik::SessionManager Sessions;
    StatisticExtensionContainer Statistics;
    SdkCommonFieldsProvider Fields;
    /// Until it has been migrated.
    std::optional<YeltAnalyticsModel> Legacy;
};

YeltAnalyticsApi::YeltAnalyticsApi(std::shared_ptr<IEventDispatcher> eventDispatcher,
                                   std::shared_ptr<IAnalyticsPlugin> plugin)
    : logger(QelLogger::GetLogger<YeltAnalyticsApi>()), eventDispatcher(std::move(eventDispatcher)),
      plugin(std::move(plugin))
{}

YeltAnalyticsApi::~YeltAnalyticsApi() = default;

IYeltAnalytics& YeltAnalyticsApi::Initialize(std::shared_ptr<IYeltAnalyticTimeProvider> timeProvider,
                                             std::shared_ptr<TypedStatisticMap> statisticMap,
                                             std::shared_ptr<MessageBroker> messageBroker)
{
    // The old parts go first, so that their subscriptions do not answer on the broker beside the
    // new ones. Should the building throw, the SDK is left off.
    internals.reset();
    internals = std::make_unique<Internals>(*this, timeProvider, std::move(statisticMap),
                                            messageBroker ? messageBroker : MessageBroker::Default());
    defaults.SetTimeProvider(std::move(timeProvider));
    // The legacy model is just held here; its values are written once the data store is
    // configured. When loading yields nothing, a default model takes its place.
    if (YeltAnalyticsDataStore::ShouldLoad())
        internals->Legacy =
            YeltAnalyticsDataStore::TryLoad().value_or(YeltAnalyticsModel::CreateDefault(defaults));
    return *this;
}

IYeltAnalytics& YeltAnalyticsApi::ConfigureDelegates(Callback<AnalyticsFields()> getCommonFields)
{
    commonFieldsDelegate = std::move(getCommonFields);
    return *this;
}

IYeltAnalytics& YeltAnalyticsApi::ConfigureCommonFieldDataStore(std::shared_ptr<CommonFieldDataStore> store)
{
    if (!internals)
        return *this;
    internals->Fields.ConfigureDataStore(std::move(store));
    // Taking the model out makes a second call migrate nothing. The stored legacy data is cleared
    // after the values are in, so an exception on the way leaves it for a later start.
    if (const auto legacy = std::exchange(internals->Legacy, std::nullopt)) {
        internals->Statistics.LoadFromLegacyData(*legacy);
        YeltAnalyticsDataStore::ClearLegacyData();
        YeltAnalyticsDataStore::MarkDataMigrated();
    }
    return *this;
}

void YeltAnalyticsApi::SetEventDispatcher(std::shared_ptr<IEventDispatcher> dispatcher)
{
    eventDispatcher = std::move(dispatcher);
}

void YeltAnalyticsApi::AddEvent(const std::string& eventType, const AnalyticsFields& eventFields)
{
    logger.Debug("IYeltAnalytics.AddEvent [{0}] {1}, {2}", eventType, static_cast<bool>(commonFieldsDelegate),
                 internals != nullptr);
    TrackEvent(eventType, eventFields);
}

void YeltAnalyticsApi::OnAutoEvent(const YeltAutoEvent& event)
{
    logger.Debug("Adding AutoEvent: {0}, eventFields:{1} eventDispatcher={2}, commonFieldsDelegate={3}, "
                 "sdkCommonFieldsProvider={4}",
                 event.EventType, event.EventFields.ToPrettyString(), eventDispatcher != nullptr,
                 static_cast<bool>(commonFieldsDelegate), internals != nullptr);
    // TrackEvent logs a std::exception instead of passing it on, so subscribers still hear of an
    // event that could not be dispatched.
    TrackEvent(event.EventType, event.EventFields);
    autoEvents.OnNext(event);
}

void YeltAnalyticsApi::TrackEvent(const std::string& eventType, const AnalyticsFields& eventFields)
{
    // Off is a setting of the title, not a failure: saying so at each event is enough.
    if (!internals)
        return logger.Debug("The analytics SDK is off, so [{0}] is dropped.", eventType);
    // Covers the game's delegate too, which runs while the arguments are built: a std::exception
    // from it costs this event but does not reach the code that reported it.
    try {
        eventDispatcher->AddEvent(eventType, eventFields, GameFields(), internals->Fields.GetFields());
    } catch (const std::exception& error) {
        logger.Exception(error);
    }
}

AnalyticsFields YeltAnalyticsApi::GameFields() const
{
    return commonFieldsDelegate ? commonFieldsDelegate() : AnalyticsFields();
}

void YeltAnalyticsApi::OnUpdate(float deltaTime)
{
    // The dispatcher gets its time even while the SDK is off; the heartbeat needs Internals.
    eventDispatcher->Update(deltaTime);
    if (internals)
        internals->Statistics.Update(deltaTime);
}

void YeltAnalyticsApi::OnPauseChanged(bool isPaused)
{
    if (!internals)
        return;
    logger.Trace("SessionManager.OnPauseChanged {0}", isPaused);
    // The two calls belong together: the first sets or clears the finish request, the second stops
    // or restarts the heartbeat from which the break is measured.
    internals->Sessions.OnPauseChanged(isPaused);
    internals->Statistics.Paused(isPaused);
}

void YeltAnalyticsApi::OnQuit()
{
    if (!internals)
        return;
    logger.Trace("SessionManager.OnQuit");
    internals->Sessions.OnQuit();
}

// The pointer leads into Internals, so the next Initialize invalidates it; fetch it anew rather
// than keep it.
ISessionManager* YeltAnalyticsApi::SessionManager()
{
    return internals ? &internals->Sessions : nullptr;
}

std::optional<std::string> YeltAnalyticsApi::GetPlayerId() const
{
    return internals ? std::optional(internals->Data->PlayerId.Value()) : std::nullopt;
}

AnalyticsValue YeltAnalyticsApi::GetField(const std::string& fieldKey) const
{
    return internals ? internals->Fields.GetField(fieldKey) : AnalyticsValue();
}

AnalyticsFields YeltAnalyticsApi::DumpAllCommonFields() const
{
    logger.Debug("DumpAllCommonFields: {0}, {1}", static_cast<bool>(commonFieldsDelegate),
                 internals != nullptr);
    AnalyticsFields fields = internals ? internals->Fields.GetFields() : AnalyticsFields();
    // Here the two sets are joined, while TrackEvent hands them over apart. There is no catch
    // around the delegate, so its exception reaches the caller.
    fields.Merge(GameFields());
    return fields;
}

// Also drops the running session without tracking its end; a new one begins with the next
// StartOrResumeSession.
void YeltAnalyticsApi::ForceDeleteFilesAndReset()
{
    if (internals)
        internals->Statistics.Reset();
}

} // namespace Tovrik
