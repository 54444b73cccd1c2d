#pragma once

#include "runtime/Subject.h"
#include "runtime/Task.h"
#include "runtime/Time.h"

#include <array>
#include <memory>

namespace Tovrik {

class ITickObservable;

/// The game clock. It hands each frame's time, plus any that was added by hand (offline time, time skips), to
/// two channels: first Standard, which drives every countdown, then Generator, which drives production alone
/// and so can be fast-forwarded by itself. Each delivery pushes once on both, be it a span of zero.
class TimerService {
public:
    enum class Timer { Standard = 0, Generator = 1 };

    class Scheduler;

    explicit TimerService(std::shared_ptr<ITickObservable> ticks);

    Observable<TimeSpan> GetTimer(Timer timer) const { return ChannelOf(timer).Elapsed; }
    std::unique_ptr<Scheduler> GetScheduler(Timer timer) const;

    void StartClock();
    void StopClock() { clock.Dispose(); }
    void Dispose() { StopClock(); }

    /// Added time waits for the next frame, unless `immediate` delivers what waits on both channels now; that
    /// works while the clock is stopped too. What a subscriber adds without it to a channel that this
    /// delivery has already reached is dropped.
    void AddTime(Timer timer, TimeSpan time, bool immediate = false);
    void AddTimeToAll(TimeSpan time, bool immediate = false);

    /// Delivers `count` equal slices at once. The ticks that do not divide evenly are lost.
    void AddTimeInSeveralIntervalsImmediately(Timer timer, TimeSpan time, std::int64_t count);

    /// Spreads the time over the frames of `durationSeconds`, at a whole number of seconds each second.
    /// The task must not outlive the service.
    Task<> InterpolateTime(Timer timer, TimeSpan time, double durationSeconds);

    /// The frame ticks received while the clock ran.
    std::int64_t RealTicks() const { return realTicks; }
    void SetRealTicks(std::int64_t ticks) { realTicks = ticks; }
    void AddToRealTicks(std::int64_t ticks) { realTicks = SaturatingAdd(realTicks, ticks); }

private:
    struct Channel {
        Subject<TimeSpan> Elapsed;
        TimeSpan Pending;
    };

    const Channel& ChannelOf(Timer timer) const { return channels.at(static_cast<std::size_t>(timer)); }
    void OnUpdate(TimeSpan frame);

    std::shared_ptr<ITickObservable> timeGenerator;
    std::array<Channel, 2> channels;
    std::int64_t realTicks = 0;
    Subscription clock;
};

/// Runs one action by the time of a channel; scheduling another replaces it.
class TimerService::Scheduler {
public:
    explicit Scheduler(const Observable<TimeSpan>& channel);

    /// The device's time.
    DateTime Now() const;

    void Schedule(TimeSpan dueTime, Callback<void()> action);

    /// Runs at most once for each span delivered; what overshoots a period counts towards the next.
    void SchedulePeriodic(TimeSpan period, Callback<void()> action);

    void Dispose() { subscription.Dispose(); }

private:
    void Advance(TimeSpan elapsed);

    Callback<void()> action;
    bool periodic = false;
    double baseTime = 0;
    double remainingTime = 0;
    Subscription subscription;
};

} // namespace Tovrik
