/*
 * Drives a coroutine from one awaited stream to the next and records how its task ended. Await
 * subscribes and either lets the coroutine go on or leaves it suspended until the answer resumes
 * it. Its end leads through ReachedEnd to Finish, which Cancel and the callbacks of FirstOf call
 * too. Finish accepts one outcome and completes the listeners, upon which Outcome passes on the
 * stored value or error.
 */
#include "runtime/Task.h"

namespace Tovrik {
namespace Detail {

std::shared_ptr<TaskState> TaskState::Make(std::coroutine_handle<> coroutine)
{
    auto state = std::make_shared<TaskState>();
    state->coroutine = coroutine;
    state->running = static_cast<bool>(coroutine);
    return state;
}

std::shared_ptr<TaskState> TaskState::Own()
{
    // This pointer has a reference count of its own. References taken with shared_from_this, such
    // as those in a pending wait, therefore don't hold off the cancellation when the last handle
    // goes.
    return {this, [keep = shared_from_this()](TaskState* state) { Guarded([&] { state->Cancel(); }); }};
}

bool TaskState::Finish(Boxed result, std::exception_ptr failure)
{
    if (std::exchange(done, true))
        return false;
    const auto alive = shared_from_this();
    // Stored before the listeners complete, because Outcome reads both fields at that moment.
    value = std::move(result);
    error = std::move(failure);
    Work.Dispose();
    listeners->Complete();
    return true;
}

void TaskState::Cancel()
{
    if (done)
        return;
    const auto alive = shared_from_this();

    // A coroutine that brought about its own cancellation goes on until it next waits.
    if (!running)
        DestroyCoroutine();
    // For a running coroutine this sets `done`, which its next Await notices; a result it returns
    // instead is refused.
    Finish(nullptr, std::make_exception_ptr(CancelledError()));
}

void TaskState::DestroyCoroutine()
{
    // The wait ends first, so that it can't resume a destroyed frame.
    waiting.Dispose();
    if (coroutine)
        std::exchange(coroutine, {}).destroy();
}

const void* TaskState::Result() const
{
    if (error)
        std::rethrow_exception(error);
    if (!done)
        throw std::logic_error("The task has not finished.");
    return value.get();
}

Source TaskState::Outcome()
{
    const auto outcome = [self = shared_from_this()] {
        return self->error ? Throw(self->error) : Return(self->value);
    };
    return Concat({Hub::AsSource(listeners), Defer(outcome)});
}

bool TaskState::Await(const Source& source, Boxer box)
{
    const auto alive = shared_from_this();
    const auto answered = std::make_shared<bool>(false);
    const auto resume = [alive, answered] {
        *answered = true;
        // An answer that comes during Subscribe finds the coroutine still marked as running and
        // leaves it to Await to go on without suspending.
        if (!std::exchange(alive->running, true))
            alive->coroutine.resume();
    };

    awaited = nullptr;
    awaitError = nullptr;
    if (!done) {
        const auto onError = [this, resume](const std::exception_ptr& failure) {
            awaitError = failure;
            resume();
        };
        waiting = Subscribe(
            Take(source, 1), [this, box](const void* next) { awaited = box(next); }, onError, resume);
    }
    // The task was cancelled before or during Subscribe. Returning true keeps the destroyed frame
    // from being resumed.
    if (done) {
        DestroyCoroutine();
        return true;
    }
    running = *answered;
    return !running;
}

const void* TaskState::Awaited() const
{
    if (awaitError)
        std::rethrow_exception(awaitError);
    return awaited.get();
}

void TaskState::ReachedEnd()
{
    // The frame holds a reference to this state, which goes with it.
    const auto alive = shared_from_this();
    DestroyCoroutine();
    Guarded([this] { Finish(std::move(returned), std::move(thrown)); });
}

Subscription KeepRunning(std::shared_ptr<TaskState> owned)
{
    if (!owned)
        return {};
    const auto report = [owned](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const CancelledError&) {
            // Being called off is no failure.
        } catch (...) {
            ReportUnhandledError(error);
        }
    };

    // The subscription cancels the task even if somebody else still holds a copy of it.
    return Subscribe(Finally(owned->Outcome(), [owned] { owned->Cancel(); }), {}, report, {});
}

std::shared_ptr<TaskState> FirstOf(const Source& source, Boxer box)
{
    const auto state = TaskState::Make();
    auto owned = state->Own();
    state->Work = Subscribe(
        source, [state, box](const void* value) { state->Finish(box(value), nullptr); },
        [state](const std::exception_ptr& error) { state->Finish(nullptr, error); },
        [state] { state->Cancel(); });
    // If the source answered during Subscribe, Finish disposed a Work that was still empty.
    if (state->IsDone())
        state->Work.Dispose();
    return owned;
}

} // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks)
{
    // The appended Unit gives an empty task a value too; without one, FirstOf would cancel its
    // signal.
    std::vector<Task<Unit>> signals;
    signals.reserve(tasks.size());
    for (const auto& task : tasks)
        signals.push_back(Task<Unit>::From(task.AsObservable().Concat(Observable<Unit>::Return({}))));
    co_await WhenAll(std::move(signals));
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw CancelledError();
}

Observable<Unit> CancellationToken::Cancelled() const
{
    return cancellation ? cancellation->AsObservable() : Observable<Unit>::Never();
}

} // namespace Tovrik
