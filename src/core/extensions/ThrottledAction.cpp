/*
 * Runs an action at once, later or not at all; every run goes through ExecuteImmediately, which
 * sets the next allowed time.
 */
#include "core/extensions/ThrottledAction.h"

#include "runtime/Scheduler.h"

namespace Tovrik {

ThrottledAction::ThrottledAction(float throttleSeconds, Callback<void()> action)
    : action(std::move(action)), throttleTimeSpan(TimeSpan::FromSeconds(throttleSeconds))
{}

bool ThrottledAction::ExecuteIfNotThrottled()
{
    if (queuedRun.IsActive() || Scheduler::Now() < nextAvailableTime)
        return false;
    ExecuteImmediately();
    return true;
}

void ThrottledAction::ExecuteWhenReady()
{
    if (!queuedRun.IsActive() && !ExecuteIfNotThrottled())
        queuedRun = Scheduler::After(nextAvailableTime - Scheduler::Now(), [this] { ExecuteImmediately(); });
}

void ThrottledAction::ExecuteImmediately()
{
    queuedRun.Dispose();
    // Set before the action runs, so that a call from inside it already meets the new time.
    nextAvailableTime = Scheduler::Now() + throttleTimeSpan;
    action();
}

} // namespace Tovrik
