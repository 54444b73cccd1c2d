#pragma once

#include "runtime/Observable.h"

#include <coroutine>

namespace Tovrik {

template <class T>
class Task;

namespace Detail {

template <class T>
using ValueOrUnit = std::conditional_t<std::is_void_v<T>, Unit, T>;

/// The outcome of a task, and the coroutine (if any) that is working towards it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    static std::shared_ptr<TaskState> Make(std::coroutine_handle<> coroutine = {});

    /// A handle on the state; when its last copy goes, the task is cancelled.
    std::shared_ptr<TaskState> Own();

    /// The first outcome stands; false for any later one.
    bool Finish(Boxed result, std::exception_ptr failure);
    void Cancel();

    bool IsDone() const { return done; }
    bool IsFaulted() const { return error != nullptr; }

    /// Throws the task's error, if it has one.
    const void* Result() const;

    /// The result followed by the completion, or the error.
    Source Outcome();

    /// Suspends the coroutine until the first value or the end of `source`; false if that came at once.
    bool Await(const Source& source, Boxer box);
    const void* Awaited() const;

    void Returned(Boxed result) { returned = std::move(result); }
    void Threw() { thrown = std::current_exception(); }
    void ReachedEnd();

    /// Work other than a coroutine that ends with the task.
    Subscription Work;

private:
    void DestroyCoroutine();

    std::coroutine_handle<> coroutine;
    bool running = false;
    bool done = false;
    Boxed value, returned, awaited;
    std::exception_ptr error, thrown, awaitError;
    Subscription waiting;
    std::shared_ptr<Hub> listeners = Hub::Make();
};

Subscription KeepRunning(std::shared_ptr<TaskState> owned);
std::shared_ptr<TaskState> FirstOf(const Source& source, Boxer box);

template <class T>
struct Awaiter {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) { return state.Await(source, Box<ValueOrUnit<T>>); }

    T await_resume() const
    {
        // A signal may complete without a value; any other stream owes one.
        const void* value = state.Awaited();
        if constexpr (std::is_same_v<ValueOrUnit<T>, Unit>) {
            return T();
        } else {
            if (!value)
                throw std::logic_error("The awaited stream ended without a value.");
            return As<T>(value);
        }
    }

    TaskState& state;
    Source source;
};

struct PromiseBase {
    struct AtEnd {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { state.ReachedEnd(); }
        void await_resume() const noexcept {}

        TaskState& state;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    AtEnd final_suspend() const noexcept { return {*state}; }
    void unhandled_exception() const { state->Threw(); }

    template <class T>
    Awaiter<T> await_transform(const Observable<T>& stream) const
    {
        return {*state, stream.Untyped()};
    }

    template <class T>
    Awaiter<T> await_transform(const Task<T>& task) const
    {
        return {*state, task.AsObservable().Untyped()};
    }

    std::shared_ptr<TaskState> state;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) const { state->Returned(std::make_shared<const T>(std::move(value))); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const { state->Returned(std::make_shared<const Unit>()); }
};

} // namespace Detail

/// Work that ends later with a value or an exception. As the result of a coroutine it starts at once
/// and can `co_await` other tasks and any Observable (for its first value), such as Scheduler::Timer.
///
/// Copies share the one task. When the last copy goes, or at Cancel, the coroutine is destroyed
/// where it waits; so keep the task, await it, or AddTo a lifetime. A coroutine takes its
/// parameters by value, and is never a lambda with captures, which would not outlive the first wait.
/// g++ 12 destroys an aggregate twice if it is built inside a `co_await` expression: name it first.
template <class T = void>
class [[nodiscard]] Task {
public:
    using Value = Detail::ValueOrUnit<T>;

    struct promise_type : Detail::Promise<T> {
        Task get_return_object()
        {
            this->state = Detail::TaskState::Make(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state->Own());
        }
    };

    /// No task; it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : state(std::move(state)) {}

    static Task FromResult(const Value& value = {}) { return From(Observable<Value>::Return(value)); }

    /// Subscribes at once and ends with the stream's first value.
    static Task From(const Observable<Value>& stream)
    {
        return Task(Detail::FirstOf(stream.Untyped(), Detail::Box<Value>));
    }

    bool IsDone() const { return !state || state->IsDone(); }
    bool IsFaulted() const { return state && state->IsFaulted(); }

    /// The value of a finished task; throws its exception if it failed.
    const Value& Result() const
    {
        if (!state)
            throw std::logic_error("There is no task.");
        return Detail::As<Value>(state->Result());
    }

    /// Those who await the task get a CancelledError.
    void Cancel() const
    {
        if (state)
            state->Cancel();
    }

    /// The outcome as a stream. The stream and its subscriptions keep the task running.
    Observable<Value> AsObservable() const
    {
        if (!state)
            return Observable<Value>::Empty();
        return Observable<Value>(Detail::Finally(state->Outcome(), [keep = state] {}));
    }

    /// Lets the task run until it ends or the lifetime does. A failure is reported as unhandled.
    void AddTo(Lifetime& lifetime) const { lifetime.Add(Detail::KeepRunning(state)); }

private:
    std::shared_ptr<Detail::TaskState> state;
};

/// The giving end of a task that is finished by hand, from a callback for instance. Copies share the
/// one task; the first outcome stands.
template <class T = void>
class CompletionSource {
public:
    using Value = Detail::ValueOrUnit<T>;

    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    bool SetResult(const Value& value = {}) const
    {
        return state->Finish(Detail::Box<Value>(&value), nullptr);
    }
    bool SetError(std::exception_ptr error) const { return state->Finish(nullptr, std::move(error)); }
    void Cancel() const { state->Cancel(); }

private:
    std::shared_ptr<Detail::TaskState> state = Detail::TaskState::Make();
};

/// Ends when all the tasks have, and then fails with the first one's exception if any failed.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Thrown again below, once the others have ended.
        }
    }
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

/// Tells work that it should stop, for callers who want an answer from it all the same. The default
/// token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(Task<> cancellation) : cancellation(std::move(cancellation)) {}

    bool IsCancellationRequested() const { return cancellation && cancellation->IsDone(); }
    void ThrowIfCancellationRequested() const;

    /// Signals once; at once if the token is already cancelled.
    Observable<Unit> Cancelled() const;

private:
    std::optional<Task<>> cancellation;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(source.GetTask()); }
    bool IsCancellationRequested() const { return source.IsDone(); }
    void Cancel() const { source.SetResult(); }

private:
    CompletionSource<> source;
};

} // namespace Tovrik
