#pragma once

#include "model/analytics/AnalyticsFields.h"
#include "runtime/Observable.h"

namespace Tovrik {

class CommonFieldDataStore;
class IEventDispatcher;
class IYeltAnalyticTimeProvider;
class MessageBroker;
class TypedStatisticMap;

/// Decides when one session of play ends and the next begins.
class ISessionManager {
public:
    virtual ~ISessionManager() = default;

    virtual std::optional<std::string> CurrentSessionId() const = 0;
    virtual AnalyticsFields CurrentSessionData() const = 0;

    /// Ends the stored session if it is over, and starts one if there is none.
    virtual void StartOrResumeSession(bool isFromBackground, bool forceEnd) = 0;
    virtual void EndSession() = 0;
    /// Ends the stored session if it is over.
    virtual void EndOrResumeSession() = 0;
};

/// An event that the SDK has made itself: an install, or a session's start or end.
struct YeltAutoEvent {
    std::string EventType;
    AnalyticsFields EventFields;
};

/// The analytics SDK, one for the process. It is off until `Initialize`, which the title data may never
/// allow; every operation is safe all the same.
class IYeltAnalytics {
public:
    virtual ~IYeltAnalytics() = default;

    /// Again at each game start. Without a broker it uses the process's.
    virtual IYeltAnalytics& Initialize(std::shared_ptr<IYeltAnalyticTimeProvider> timeProvider,
                                       std::shared_ptr<TypedStatisticMap> statisticMap,
                                       std::shared_ptr<MessageBroker> messageBroker) = 0;
    /// The source of the game's common fields. It is kept until it is replaced.
    virtual IYeltAnalytics& ConfigureDelegates(Callback<AnalyticsFields()> getCommonFields) = 0;
    virtual IYeltAnalytics& ConfigureCommonFieldDataStore(std::shared_ptr<CommonFieldDataStore> store) = 0;
    virtual void SetEventDispatcher(std::shared_ptr<IEventDispatcher> eventDispatcher) = 0;

    /// Never throws: an event that cannot be queued is logged and dropped.
    virtual void AddEvent(const std::string& eventType, const AnalyticsFields& eventFields = {}) = 0;
    virtual Observable<YeltAutoEvent> AutoEvent() const = 0;

    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnPauseChanged(bool isPaused) = 0;
    virtual void OnQuit() = 0;

    /// These three give nothing while the SDK is off. The manager lasts until the next `Initialize`.
    virtual ISessionManager* SessionManager() = 0;
    virtual std::optional<std::string> GetPlayerId() const = 0;
    virtual AnalyticsValue GetField(const std::string& fieldKey) const = 0;

    /// Unlike in an event, the game's fields win over the SDK's here.
    virtual AnalyticsFields DumpAllCommonFields() const = 0;
    /// Forgets the player: what follows is a new one's first play.
    virtual void ForceDeleteFilesAndReset() = 0;
};

} // namespace Tovrik
