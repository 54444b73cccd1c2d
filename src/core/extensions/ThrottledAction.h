#pragma once

#include "runtime/Subscription.h"
#include "runtime/Time.h"

namespace Tovrik {

/// An action that keeps a least distance, in frame time, between its runs.
class ThrottledAction {
public:
    ThrottledAction(float throttleSeconds, Callback<void()> action);

    /// Runs it if its time has come and no run is queued; tells whether it did.
    bool ExecuteIfNotThrottled();

    /// Runs it now, or else once as soon as its time comes.
    void ExecuteWhenReady();

    /// Runs it whatever the time, in place of any queued run.
    void ExecuteImmediately();

    /// Cancels the queued run.
    void Dispose() { queuedRun.Dispose(); }

private:
    Callback<void()> action;
    TimeSpan throttleTimeSpan;
    TimeSpan nextAvailableTime;
    Subscription queuedRun;
};

} // namespace Tovrik
