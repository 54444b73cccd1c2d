#pragma once

#include "runtime/Time.h"

#include <string>
#include <vector>

namespace Tovrik {

class GameModel;
class TimerService;

/// What happened between the last save and this start.
struct OfflineEarnings {
    TimeSpan Span;
    /// Of the primary resource.
    double Amount = 0;
};

/// Cuts the span at each boost's end (seconds from its start, ascending). A period reaches the countdowns
/// before production, so the period in which a boost ends is produced without it: that one is kept to 1 ms.
std::vector<TimeSpan> CalculateOfflinePeriods(TimeSpan span, const std::vector<double>& expirationTimes);

/// Pushes the time from the game's `SaveTime` to its `LoadTime` through both timer channels. There is none
/// in a new game, or when the clock has gone back.
OfflineEarnings ReplayOfflineTime(const GameModel& game, TimerService& timers,
                                  const std::vector<double>& expirationTimes,
                                  const std::string& primaryResourceId);

/// Counts this start towards the player's run of consecutive days (UTC), or begins a new run.
void UpdateConsecutiveDays(GameModel& game);

} // namespace Tovrik
