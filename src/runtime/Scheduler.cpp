/*
 * Keeps one process-wide clock and three queues of one-shot callbacks. Schedule wraps a callback
 * in a sink and files it under its due key; Advance and EndFrame move the due jobs out of the
 * queues and only then complete them. The streams rest on the same calls, and the repeating ones
 * schedule themselves anew each round. There is no locking, so all of it belongs on one thread.
 */
#include "runtime/Scheduler.h"

#include <algorithm>
#include <map>

namespace Tovrik::Scheduler {
namespace {

/// A waiting callback is a sink that completes when it falls due.
using Job = Detail::SinkPtr;

/// Equal keys keep the order of scheduling.
using Queue = std::multimap<std::int64_t, Job>;

struct State {
    TimeSpan now;
    TimeSpan delta;
    std::int64_t frame = 0;
    // Keyed by ticks here, by frame number in byFrame, and always by 0 in atEnd.
    Queue byTime;
    Queue byFrame;
    Queue atEnd;
};

State& Clock()
{
    // Never destroyed: static objects may still cancel their timers while the process ends.
    static auto* state = new State;
    return *state;
}

Subscription Schedule(Queue& queue, std::int64_t due, Callback<void()> action)
{
    const auto job = std::make_shared<Detail::Sink>(Detail::OnNext(), Detail::OnError(), std::move(action));
    queue.emplace(due, job);
    // Cancelling takes the job out of its queue. The pointer is only compared, and it is raw
    // because a shared one would make the job own itself. Once TakeDue has extracted the job,
    // nothing is found and nothing is erased.
    job->Add([&queue, due, cancelled = job.get()] {
        const auto [first, last] = queue.equal_range(due);
        const auto found =
            std::find_if(first, last, [&](const auto& each) { return each.second.get() == cancelled; });
        if (found != last)
            queue.erase(found);
    });
    return Subscription(job);
}

void TakeDue(Queue& queue, std::int64_t limit, std::vector<Job>& due)
{
    // Due jobs leave the queue before any of them runs. A callback that calls After with zero time
    // gets a key equal to the current time, and would otherwise run again in the same pass.
    while (!queue.empty() && queue.begin()->first <= limit)
        due.push_back(std::move(queue.extract(queue.begin()).mapped()));
}

void Run(const std::vector<Job>& jobs)
{
    // A job that an earlier one in this list disposes is still visited, but Complete does nothing
    // on a disposed sink.
    for (const auto& job : jobs)
        Guarded([&] { job->Complete(); });
}

Observable<Unit> Once(Detail::Wait wait)
{
    return Observable<Unit>::Create([=](const Observer<Unit>& observer) {
        return wait([observer] {
            observer.OnNext({});
            observer.OnCompleted();
        });
    });
}

// These two schedule the next round first, so that a handler that throws does not end the stream.

void RepeatAt(TimeSpan due, TimeSpan period, std::int64_t round, const Detail::SinkPtr& sink)
{
    After(due - Now(), [=] {
        // Counting from `due` and not from Now keeps late frames from adding up. With a period of
        // 10 and due at 10, a frame at 12 gives 20 next; a frame at 35 has passed 20, so the next
        // is 45.
        RepeatAt(due + period > Now() ? due + period : Now() + period, period, round + 1, sink);
        sink->Next(&round);
    }).AddTo(*sink);
}

void RepeatEachFrame(const Detail::SinkPtr& sink)
{
    AfterFrames(1, [=] {
        RepeatEachFrame(sink);
        const auto elapsed = DeltaTime();
        sink->Next(&elapsed);
    }).AddTo(*sink);
}

} // namespace

void Advance(TimeSpan elapsed)
{
    auto& clock = Clock();
    clock.delta = elapsed;
    clock.now += elapsed;
    ++clock.frame;

    std::vector<Job> due;
    TakeDue(clock.byFrame, clock.frame, due);
    TakeDue(clock.byTime, clock.now.Ticks(), due);
    Run(due);
}

void EndFrame()
{
    std::vector<Job> due;
    TakeDue(Clock().atEnd, 0, due);
    Run(due);
}

TimeSpan Now()
{
    return Clock().now;
}

TimeSpan DeltaTime()
{
    return Clock().delta;
}

std::int64_t FrameCount()
{
    return Clock().frame;
}

Subscription After(TimeSpan time, Callback<void()> action)
{
    // A negative time counts as zero, which falls due at the next Advance.
    return Schedule(Clock().byTime, (Now() + std::max(time, TimeSpan())).Ticks(), std::move(action));
}

Subscription AfterFrames(int frames, Callback<void()> action)
{
    return Schedule(Clock().byFrame, FrameCount() + std::max(frames, 1), std::move(action));
}

Subscription AtEndOfFrame(Callback<void()> action)
{
    return Schedule(Clock().atEnd, 0, std::move(action));
}

Observable<Unit> Timer(TimeSpan time)
{
    return Once(Detail::WaitFor(time));
}

Observable<Unit> Frames(int frames)
{
    return Once(Detail::WaitFor(frames));
}

Observable<Unit> NextFrame()
{
    return Frames(1);
}

Observable<Unit> EndOfFrame()
{
    return Once(&AtEndOfFrame);
}

Observable<Unit> WaitUntil(Callback<bool()> condition)
{
    return EveryFrame().StartWith({}).First(std::move(condition)).AsUnit();
}

Observable<std::int64_t> Interval(TimeSpan period)
{
    return Interval(period, period);
}

Observable<std::int64_t> Interval(TimeSpan firstAfter, TimeSpan period)
{
    // Now is read at each subscription, so each subscriber has its own start and its own count
    // from 0.
    return Observable<std::int64_t>(
        [=](const Detail::SinkPtr& sink) { RepeatAt(Now() + firstAfter, period, 0, sink); });
}

Observable<TimeSpan> EveryFrame()
{
    return Observable<TimeSpan>(&RepeatEachFrame);
}

} // namespace Tovrik::Scheduler
