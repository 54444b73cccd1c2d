#pragma once

#include "runtime/Time.h"

#include <optional>

/// The frame loop's controls of what `Clock` reports.
namespace Tovrik::WallClock {

/// Stops the clock at `start`, so that only `Clock::ShiftWallClock` moves it; none follows the device.
void Reset(std::optional<DateTime> start);

} // namespace Tovrik::WallClock
