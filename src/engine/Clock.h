#pragma once

#include "runtime/Time.h"

#include <cstdint>

namespace Tovrik {

/// The one source of time. Frame time drives timers, tweens and animations and leaves out system sleeps;
/// wall time is the device's. On a stepped clock both move only when a frame is stepped.
struct Clock {
    /// The length of the current frame.
    static TimeSpan Delta();
    static float DeltaSeconds();
    /// Frame time since the application started.
    static double Seconds();
    static std::int64_t FrameCount();

    /// May be called from any thread.
    static DateTime UtcNow();
    /// The device's time zone: local time less UTC. Zero on a stepped clock.
    static TimeSpan UtcOffset();
    static DateTime LocalNow() { return UtcNow() + UtcOffset(); }
    /// Moves the device's wall clock, as a player could; frame time does not notice.
    static void ShiftWallClock(TimeSpan amount);
};

} // namespace Tovrik
