/*
 * Builds stream operators that depend on time. They take a source and return a new one that does
 * nothing until a sink subscribes; Relay then carries the signals across, and a Wait schedules
 * deferred work by time or by frames. Where an operator keeps state, it is made per subscription,
 * so two subscribers do not disturb each other.
 */
#include "runtime/Errors.h"
#include "runtime/Scheduler.h"
#include "runtime/Stream.h"

namespace Tovrik::Detail {
namespace {

/// The one timer of a subscription, and the value that waits for it.
struct Pending {
    static std::shared_ptr<Pending> For(const SinkPtr& sink)
    {
        auto pending = std::make_shared<Pending>();
        // Ties the timer to the sink, so that ending the subscription also cancels the wait.
        sink->Add([pending] { pending->timer.Dispose(); });
        return pending;
    }

    void Flush(Sink& sink)
    {
        // The value is moved out before Next runs, so it is delivered once and a second flush
        // finds nothing.
        if (const auto waiting = std::move(value))
            sink.Next(waiting.get());
    }

    Subscription timer;
    Boxed value;
};

} // namespace

Wait WaitFor(TimeSpan time)
{
    return [=](Callback<void()> action) { return Scheduler::After(time, std::move(action)); };
}

Wait WaitFor(int frames)
{
    return [=](Callback<void()> action) { return Scheduler::AfterFrames(frames, std::move(action)); };
}

Source Delay(Source source, Boxer box, Wait wait)
{
    return [=](const SinkPtr& sink) {
        const auto onValue = [=](const void* value) {
            // Values get a timer of their own: with a wait of 5 frames, those from frames 0 and 1
            // arrive at 5 and 6.
            wait([sink, kept = box(value)] { sink->Next(kept.get()); }).AddTo(*sink);
        };
        Relay(source, sink, onValue, [=] { wait([sink] { sink->Complete(); }).AddTo(*sink); });
    };
}

Source Debounce(Source source, Boxer box, Wait wait)
{
    return [=](const SinkPtr& sink) {
        const auto pending = Pending::For(sink);
        const auto onValue = [=](const void* value) {
            pending->value = box(value);
            // A newer value replaces both the box and the timer, so a burst yields its last value
            // alone.
            pending->timer = wait([=] { pending->Flush(*sink); });
        };
        Relay(source, sink, onValue, [=] {
            pending->Flush(*sink);
            sink->Complete();
        });
    };
}

Source ThrottleFirst(Source source, Wait wait)
{
    return [=](const SinkPtr& sink) {
        const auto pending = Pending::For(sink);
        Relay(source, sink, [=](const void* value) {
            if (pending->timer.IsActive())
                return;
            // The action is empty because the timer only marks the window: with 10 frames, values
            // at 0, 4 and 12 let 0 and 12 through.
            pending->timer = wait([] {});
            sink->Next(value);
        });
    };
}

Source Sample(Source source, Boxer box, Source sampler)
{
    return [=](const SinkPtr& sink) {
        const auto pending = Pending::For(sink);
        const auto over = std::make_shared<bool>(false);
        // Completion waits for the next sampler tick, which still delivers the last value first.
        Relay(
            source, sink, [=](const void* value) { pending->value = box(value); }, [=] { *over = true; });
        Relay(sampler, sink, [=](const void*) {
            pending->Flush(*sink);
            if (*over)
                sink->Complete();
        });
    };
}

Source Timeout(Source source, Wait wait)
{
    return [=](const SinkPtr& sink) {
        const auto pending = Pending::For(sink);
        const auto restart = [=] {
            if (!sink->IsDisposed())
                pending->timer = wait([sink] { sink->Error(std::make_exception_ptr(TimeoutError())); });
        };
        // Armed on subscribing, so the first value has a deadline too.
        restart();
        Relay(source, sink, [=](const void* value) {
            restart();
            sink->Next(value);
        });
    };
}

} // namespace Tovrik::Detail
