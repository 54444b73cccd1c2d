/*
 * Declares the analytics front that the game calls, and keeps the state that outlasts a single
 * Initialize, such as the dispatcher, the plugin, the delegate and the default values. What is
 * tied to one statistic map sits behind internals, so a renewed Initialize replaces it as a whole.
 * Initialize and the two Configure methods return the object itself, so they can be chained.
 */
#pragma once

#include "analytics/sdk/DataProviders.h"
#include "analytics/sdk/IYeltAnalytics.h"
#include "runtime/Subject.h"

namespace Tovrik {

class QelLogger;

/// Turns the game's events into records for the hub: each gets the game's common fields and the SDK's, and
/// goes to the dispatcher.
class YeltAnalyticsApi final : public IYeltAnalytics {
public:
    YeltAnalyticsApi(std::shared_ptr<IEventDispatcher> eventDispatcher,
                     std::shared_ptr<IAnalyticsPlugin> plugin);
    // Defined in the source file, where Internals is complete, as unique_ptr needs it to be for
    // deleting.
    ~YeltAnalyticsApi() override;

    IYeltAnalytics& Initialize(std::shared_ptr<IYeltAnalyticTimeProvider> timeProvider,
                               std::shared_ptr<TypedStatisticMap> statisticMap,
                               std::shared_ptr<MessageBroker> messageBroker) override;
    IYeltAnalytics& ConfigureDelegates(Callback<AnalyticsFields()> getCommonFields) override;
    // Has no effect before Initialize, not even keeping the store, so call it afterwards.
    IYeltAnalytics& ConfigureCommonFieldDataStore(std::shared_ptr<CommonFieldDataStore> store) override;
    void SetEventDispatcher(std::shared_ptr<IEventDispatcher> dispatcher) override;

    void AddEvent(const std::string& eventType, const AnalyticsFields& eventFields = {}) override;
    Observable<YeltAutoEvent> AutoEvent() const override { return autoEvents; }

    void OnUpdate(float deltaTime) override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override;

    ISessionManager* SessionManager() override;
    std::optional<std::string> GetPlayerId() const override;
    AnalyticsValue GetField(const std::string& fieldKey) const override;

    AnalyticsFields DumpAllCommonFields() const override;
    void ForceDeleteFilesAndReset() override;

private:
    /// Everything that belongs to one game's statistic map.
    struct Internals;

    void OnAutoEvent(const YeltAutoEvent& event);
    void TrackEvent(const std::string& eventType, const AnalyticsFields& eventFields);
    AnalyticsFields GameFields() const;

    QelLogger& logger;
    // Must not be null once updates run, as OnUpdate calls it unchecked.
    std::shared_ptr<IEventDispatcher> eventDispatcher;
    std::shared_ptr<IAnalyticsPlugin> plugin;
    // May be empty; events then carry no game fields.
    Callback<AnalyticsFields()> commonFieldsDelegate;
    // Internals holds a reference to this, so it has to be declared before internals and be
    // destroyed after it.
    SdkDefaultValuesProvider defaults;
    Subject<YeltAutoEvent> autoEvents;
    /// Null while the SDK is off.
    std::unique_ptr<Internals> internals;
};

} // namespace Tovrik
