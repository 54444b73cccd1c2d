#include "data/loading/HoldController.h"

#include "core/logging/QelLogger.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

constexpr const char* HOLD_KEY_MINIMUM_PAUSE = "minimum-pause";

} // namespace

HoldController::HoldController() : logger(QelLogger::GetLogger<HoldController>()) {}

void HoldController::Hold(std::string key)
{
    MessageBroker::Default()->Publish(HoldReleaseEvent{std::move(key), HoldReleaseEvent::Type::Hold});
}

void HoldController::Release(std::string key)
{
    MessageBroker::Default()->Publish(HoldReleaseEvent{std::move(key), HoldReleaseEvent::Type::Release});
}

Observable<std::string> HoldController::MonitorHolds()
{
    return Observable<std::string>::Create([this](Observer<std::string> observer) {
        MessageBroker::Default()
            ->Receive<HoldReleaseEvent>()
            .Subscribe([this](const HoldReleaseEvent& event) { OnEvent(event); })
            .AddTo(lifetime);
        Hold(HOLD_KEY_MINIMUM_PAUSE);
        Scheduler::After(TimeSpan::FromSeconds(MINIMUM_PAUSE_SECONDS), [] {
            Release(HOLD_KEY_MINIMUM_PAUSE);
        }).AddTo(lifetime);
        Scheduler::EveryFrame()
            .Do([this](TimeSpan frame) { ReportLock(frame); })
            .First([this] { return pendingEvents.IsEmpty(); })
            .Subscribe([this, observer] {
                observer.OnNext(pendingEventsSummary);
                observer.OnCompleted();
            })
            .AddTo(lifetime);
    });
}

void HoldController::OnEvent(const HoldReleaseEvent& event)
{
    logger.Trace("{0}", event.ToString());
    if (event.EventType == HoldReleaseEvent::Type::Hold) {
        pendingEvents.Set(event.Key, Scheduler::Now());
    } else if (const TimeSpan* placed = pendingEvents.Find(event.Key)) {
        pendingEventsSummary +=
            Format("\t[{0}] - [{1}]\n", event.Key, (Scheduler::Now() - *placed).TotalSeconds());
        pendingEvents.Remove(event.Key);
    }
}

void HoldController::ReportLock(TimeSpan frame)
{
    lockDebugTimer += frame.TotalSeconds();
    if (lockDebugTimer <= LOCK_REPORT_SECONDS || pendingEvents.IsEmpty())
        return;
    lockDebugTimer = 0;
    logger.Debug("The following keys are causing a lock: [{0}]",
                 fmt::format("{}", fmt::join(pendingEvents | std::views::keys, ",")));
}

} // namespace Tovrik
