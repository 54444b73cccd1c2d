#include "core/ITickObservable.h"

#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/Scheduler.h"

#include <cmath>

namespace Tovrik {

HotTickObservable::HotTickObservable()
{
    frames = Scheduler::EveryFrame().Subscribe([this](TimeSpan frame) {
        const auto seconds = static_cast<float>(frame.TotalSeconds());
        hotStream.OnNext(Saturate<std::int64_t>(seconds * static_cast<float>(TICKS_PER_SECOND)));
    });
}

void HotTickObservable::AddSeconds(double seconds)
{
    const double ticks = RoundHalfEven(seconds * TICKS_PER_SECOND);
    if (!(std::abs(ticks) < 0x1p63))
        throw std::overflow_error(Format("Unable to add [{0}] seconds", seconds));
    hotStream.OnNext(static_cast<std::int64_t>(ticks));
}

} // namespace Tovrik
