#pragma once

#include "core/logging/QelLogger.h"
#include "runtime/Scheduler.h"
#include "runtime/Task.h"

namespace Tovrik {

/// Lets a task run unawaited until it or the lifetime ends, and hands its failure to `onError`. To leave a
/// failure to the engine's log, use `Task::AddTo`.
template <class T>
void FireAndForget(const Task<T>& task, Lifetime& lifetime, Callback<void(const std::exception_ptr&)> onError)
{
    task.AsObservable().Subscribe([] {}, std::move(onError)).AddTo(lifetime);
}

template <class T>
void FireAndForget(const Task<T>& task, Lifetime& lifetime, const QelLogger& logger)
{
    FireAndForget(task, lifetime, [&logger](const std::exception_ptr& error) { logger.Exception(error); });
}

/// Signals in the first frame in which `valueProvider` gives something other than it does now.
template <class Provider>
Observable<Unit> WaitForValueChange(Provider valueProvider)
{
    return Scheduler::WaitUntil(
        [valueProvider, initialValue = valueProvider()] { return !(valueProvider() == initialValue); });
}

} // namespace Tovrik
