#pragma once

#include "model/analytics/AnalyticsFields.h"
#include "runtime/Subscription.h"

#include <deque>

namespace Tovrik {

class QelLogger;
struct HttpResponse;

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    /// Where two sets of fields share a key, the later one wins.
    virtual void AddEvent(const std::string& eventType, const AnalyticsFields& eventFields,
                          const AnalyticsFields& gameFields, const AnalyticsFields& sdkCommonFields) = 0;
    virtual void Update(float deltaTime) = 0;
};

/// Adds up frame times, and tells when another interval has passed.
class TimeIntervalHandler {
public:
    explicit TimeIntervalHandler(float limitSeconds) : limitSeconds(limitSeconds) {}

    /// True once, however many intervals the frame took.
    bool Update(float deltaTime);

private:
    float limitSeconds;
    float elapsedTime = 0;
};

/// Where an event hub is. None of it belongs in a log.
struct EventHub {
    /// The scheme and the host.
    std::string EndPoint;
    std::string Name;
    /// Without one, nothing is queued or sent.
    std::string SharedAccessKey;
};

/// Queues events in memory and posts them to an event hub in batches, one request at a time. A batch that
/// fails goes to the back of the queue. What is still queued when the dispatcher ends is lost.
class AzureEventDispatcher final : public IEventDispatcher {
public:
    static constexpr int POOLING_TIMER_IN_MS = 5000;
    static constexpr int RETRY_DELAY_IN_MS = 30000;
    /// This many events do not wait for the timer. A batch holds twice as many.
    static constexpr std::size_t QUEUE_MAX_LIMIT = 20;

    explicit AzureEventDispatcher(EventHub hub);

    void AddEvent(const std::string& eventType, const AnalyticsFields& eventFields,
                  const AnalyticsFields& gameFields, const AnalyticsFields& sdkCommonFields) override;
    void Update(float deltaTime) override;

    /// A signature that is good for a week, by the device's clock.
    static std::string CreateToken(const std::string& resourceUri, const std::string& keyName,
                                   const std::string& key);

private:
    void SendQueuedWebRequests();
    void OnResponse(const HttpResponse& response, const std::vector<std::string>& batch);

    EventHub hub;
    QelLogger& logger;
    /// The JSON text of each event.
    std::deque<std::string> pendingEvents;
    TimeIntervalHandler timeIntervalHandler{POOLING_TIMER_IN_MS / 1000.0f};
    /// Stays set through the wait after a failure.
    bool sendingRequests = false;
    Lifetime lifetime;
};

} // namespace Tovrik
