#pragma once

#include "model/events/LteModel.h"

namespace Tovrik {

/// The event clock. It watches one event, counts its time down and publishes `LteExpiredEvent` at its end.
class ILteStateService {
public:
    virtual ~ILteStateService() = default;

    /// In an event game that event; in the evergreen game the running event, or else the next. Null until
    /// `WireData` and for an empty schedule. It changes only with the event: for the rest, follow the
    /// event's own `State` and `TicksRemaining`.
    virtual const ReactiveProperty<std::shared_ptr<LteModel>>& MonitoredLte() const = 0;

    virtual void WireData(std::shared_ptr<LteCollection> schedule) = 0;

    /// Gives any event its state and remaining time as of now, without watching it.
    virtual void SetupLteModel(LteModel& lte) = 0;
};

} // namespace Tovrik
