#pragma once

#include "core/IDateTimeService.h"
#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace Tovrik {

class ITickObservable;
class QelLogger;

/// The last time that the backend reported, plus every tick since. Until the first reply it counts from the
/// device's time. A failed request changes nothing; the next one comes with the next interval.
class DateTimeService final : public IDateTimeService {
public:
    static constexpr float SERVER_UPDATE_INTERVAL_MINUTES = 10;

    /// The preference in which the debug tools keep the seconds that they have skipped.
    static constexpr const char* TIME_SKIPPED_KEY = "TimeSkipped";

    DateTimeService(std::shared_ptr<IServerTimeSource> server, std::shared_ptr<ITickObservable> ticks);

    DateTime UtcNow() const override { return now + nowOffset; }
    void Start(std::function<void()> onComplete = {}) override;
    void SetNow(DateTime time) override;

    /// Stops the clock; a reply that is still on its way is ignored.
    void Dispose();

private:
    void SetNowWithServerTime();
    void OnServerTime(DateTime time);

    std::shared_ptr<IServerTimeSource> server;
    QelLogger& logger;
    DateTime now;
    TimeSpan nowOffset;
    bool starting = false;
    bool started = false;
    std::vector<std::function<void()>> waiting;
    Lifetime lifetime;
};

} // namespace Tovrik
