#pragma once

#include "core/OrderedMap.h"
#include "runtime/Observable.h"

#include <string>

namespace Tovrik {

class QelLogger;
struct HoldReleaseEvent;

/// The barrier of the loading scene: it opens in the first frame in which no named hold is open. Anybody may
/// place one, through a `HoldReleaseEvent`. It looks only once a frame, so a step can release its own hold
/// and place the next.
class HoldController {
public:
    static constexpr float MINIMUM_PAUSE_SECONDS = 0.1f;
    static constexpr float LOCK_REPORT_SECONDS = 30;

    HoldController();

    static void Hold(std::string key);
    static void Release(std::string key);

    /// Starts when it is subscribed. Emits how long each hold lasted, and completes.
    Observable<std::string> MonitorHolds();

    void Dispose() { lifetime.Dispose(); }

private:
    void OnEvent(const HoldReleaseEvent& event);
    void ReportLock(TimeSpan frame);

    QelLogger& logger;
    /// The open holds, with the time at which each was last placed.
    OrderedMap<std::string, TimeSpan> pendingEvents;
    std::string pendingEventsSummary;
    double lockDebugTimer = 0;
    Lifetime lifetime;
};

} // namespace Tovrik
