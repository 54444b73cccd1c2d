/*
 * Pays for the time between the last save and this start, and keeps the count of consecutive days.
 * The span is cut into periods, which go through the timers in order, and the earnings are read
 * off as the growth of the primary resource.
 */
#include "app/TimeAway.h"

#include "core/TimerService.h"
#include "model/GameModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"

namespace Tovrik {

// A span of 100 s with boosts ending at 30 and 60 gives 29.999, 0.001, 29.999, 0.001 and 40 s,
// which add up to the span again.
std::vector<TimeSpan> CalculateOfflinePeriods(TimeSpan span, const std::vector<double>& expirationTimes)
{
    const TimeSpan oneMillisecond = TimeSpan::FromTicks(TICKS_PER_MILLISECOND);
    const double total = span.TotalSeconds();
    std::vector<TimeSpan> periods;
    double reached = 0;
    for (const double expiry : expirationTimes) {
        const TimeSpan untilExpiry = TimeSpan::FromSeconds(expiry - reached);
        // Skips a boost that outlives the span, and one that ends within 1 ms of the last cut,
        // such as a duplicate.
        if (expiry >= total || untilExpiry < oneMillisecond)
            continue;
        periods.push_back(untilExpiry - oneMillisecond);
        periods.push_back(oneMillisecond);
        // The rounded span, so that errors cannot add up and end a later boost before it has paid.
        reached += untilExpiry.TotalSeconds();
    }
    if (total > reached)
        periods.push_back(TimeSpan::FromSeconds(total - reached));
    return periods;
}

OfflineEarnings ReplayOfflineTime(const GameModel& game, TimerService& timers,
                                  const std::vector<double>& expirationTimes,
                                  const std::string& primaryResourceId)
{
    if (game.SaveTime == DateTime::MinValue() || game.LoadTime <= game.SaveTime)
        return {};
    const TimeSpan span = game.LoadTime - game.SaveTime;
    const ResourceOnHandQuantity& primary = *game.Resources->ById(primaryResourceId);
    const double before = primary.Value();
    for (const TimeSpan period : CalculateOfflinePeriods(span, expirationTimes))
        timers.AddTimeToAll(period, true);
    return {span, primary.Value() > before ? primary.Value() - before : 0};
}

void UpdateConsecutiveDays(GameModel& game)
{
    StatisticModel& days = *game.Stats->GetOrAdd(StatisticNames::CONSECUTIVE_DAYS, false);
    if (days.Value() == 0)
        days.Set(1);
    // Calendar dates are compared, not hours: from 23:50 to 00:10 is one day passed.
    const int daysPassed = (game.LoadTime.Date() - game.PreviousLoadTime.Date()).Days();
    if (game.LoadTime <= game.PreviousLoadTime || daysPassed > 1)
        days.Set(1);
    else if (daysPassed == 1)
        days.Add(1);
    // Must come last. A second call for the same start would find equal times and reset the run to
    // 1.
    game.PreviousLoadTime = game.LoadTime;
}

} // namespace Tovrik
