#pragma once

#include "core/extensions/Countdown.h"
#include "model/events/LteModel.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

inline std::string LteName(const LteModel& lte)
{
    return Translate(Format("lte.{0}.name", lte.ThemeId));
}

/// The time until the event's next change of state, each time its text changes.
inline Observable<std::string> CountdownOf(const LteModel& lte)
{
    const auto countdown = std::make_shared<Countdown>();
    return lte.TicksRemaining
        .Select([countdown](std::int64_t ticks) { return std::string(countdown->ToString(ticks)); })
        .DistinctUntilChanged();
}

/// The same in a sentence, which says whether the event then starts or ends.
inline Observable<std::string> TimeRemainingTextOf(const LteModel& lte)
{
    return CombineLatest(
        [](LteState state, const std::string& time) {
            return TranslateFormat(state == LteState::Active ? "lte.time.end" : "lte.time.start", time);
        },
        lte.State, CountdownOf(lte));
}

} // namespace Tovrik
