#include "core/TimerService.h"

#include "core/ITickObservable.h"
#include "engine/Clock.h"
#include "runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace Tovrik {

TimerService::TimerService(std::shared_ptr<ITickObservable> ticks) : timeGenerator(std::move(ticks)) {}

std::unique_ptr<TimerService::Scheduler> TimerService::GetScheduler(Timer timer) const
{
    return std::make_unique<Scheduler>(GetTimer(timer));
}

void TimerService::StartClock()
{
    clock = timeGenerator->Ticks().Subscribe([this](std::int64_t ticks) {
        AddToRealTicks(ticks);
        OnUpdate(TimeSpan::FromTicks(ticks));
    });
}

void TimerService::AddTime(Timer timer, TimeSpan time, bool immediate)
{
    channels.at(static_cast<std::size_t>(timer)).Pending += time;
    if (immediate)
        OnUpdate({});
}

void TimerService::AddTimeToAll(TimeSpan time, bool immediate)
{
    AddTime(Timer::Standard, time);
    AddTime(Timer::Generator, time, immediate);
}

void TimerService::AddTimeInSeveralIntervalsImmediately(Timer timer, TimeSpan time, std::int64_t count)
{
    for (std::int64_t slice = 0; slice < count; ++slice)
        AddTime(timer, TimeSpan::FromTicks(time.Ticks() / count), true);
}

Task<> TimerService::InterpolateTime(Timer timer, TimeSpan time, double durationSeconds)
{
    const auto rate =
        static_cast<float>(std::trunc(time.TotalSeconds() / durationSeconds) * TICKS_PER_SECOND);
    for (double remaining = durationSeconds; remaining > 0;) {
        const auto frameSeconds = static_cast<float>(Tovrik::Scheduler::DeltaTime().TotalSeconds());
        remaining -= frameSeconds;
        AddTime(timer, TimeSpan::FromTicks(Saturate<std::int64_t>(frameSeconds * rate)), true);
        co_await Tovrik::Scheduler::NextFrame();
    }
}

void TimerService::OnUpdate(TimeSpan frame)
{
    // Pending time is taken before it is pushed, or a subscriber that adds time at once, or throws, would
    // have it delivered a second time.
    for (Channel& channel : channels)
        channel.Elapsed.OnNext(frame + std::exchange(channel.Pending, {}));
    for (Channel& channel : channels)
        channel.Pending = {};
}

TimerService::Scheduler::Scheduler(const Observable<TimeSpan>& channel)
    : subscription(channel.Subscribe([this](TimeSpan elapsed) { Advance(elapsed); }))
{}

DateTime TimerService::Scheduler::Now() const
{
    return Clock::UtcNow();
}

void TimerService::Scheduler::Schedule(TimeSpan dueTime, Callback<void()> newAction)
{
    action = std::move(newAction);
    periodic = false;
    baseTime = remainingTime = std::max(dueTime.TotalSeconds(), 0.0);
}

void TimerService::Scheduler::SchedulePeriodic(TimeSpan period, Callback<void()> newAction)
{
    Schedule(period, std::move(newAction));
    periodic = true;
}

void TimerService::Scheduler::Advance(TimeSpan elapsed)
{
    if (!action)
        return;
    remainingTime -= elapsed.TotalSeconds();
    if (remainingTime > 0)
        return;
    remainingTime += baseTime;
    const Callback<void()> due = periodic ? action : std::exchange(action, {});
    due();
}

} // namespace Tovrik
