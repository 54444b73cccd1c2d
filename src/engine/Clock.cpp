/*
 * Answers frame time from the scheduler and wall time from the system clock, unless Reset was
 * given a start. Then UtcNow returns just the stored ticks, which change only through
 * ShiftWallClock or another Reset, and the offset from UTC is zero.
 */
#include "engine/Clock.h"

#include "engine/qt/WallClock.h"
#include "runtime/Scheduler.h"

#include <QtCore/QDateTime>

#include <atomic>

namespace Tovrik {
namespace {

std::atomic<bool> stopped = false;
/// The ticks added to the device's time; while stopped, the time itself.
std::atomic<std::int64_t> shift = 0;

} // namespace

void WallClock::Reset(std::optional<DateTime> start)
{
    stopped = start.has_value();
    shift = start ? start->Ticks() : 0;
}

TimeSpan Clock::Delta()
{
    return Scheduler::DeltaTime();
}

float Clock::DeltaSeconds()
{
    return static_cast<float>(Delta().TotalSeconds());
}

double Clock::Seconds()
{
    return Scheduler::Now().TotalSeconds();
}

std::int64_t Clock::FrameCount()
{
    return Scheduler::FrameCount();
}

DateTime Clock::UtcNow()
{
    if (stopped)
        return DateTime::FromTicks(shift);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so one second, 1,000,000,000 ns, adds 10,000,000 ticks to the epoch.
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count() / 100 + shift);
}

TimeSpan Clock::UtcOffset()
{
    return stopped ? TimeSpan() : TimeSpan::FromSeconds(QDateTime::currentDateTime().offsetFromUtc());
}

void Clock::ShiftWallClock(TimeSpan amount)
{
    shift += amount.Ticks();
}

} // namespace Tovrik
