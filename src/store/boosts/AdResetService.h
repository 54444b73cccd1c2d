#pragma once

#include "model/store/AdModel.h"

namespace Tovrik {

class TimerService;

/// Clears each ad placement's view counts when its period is over. The period begins with the first view, and
/// runs on game time, time away included.
class AdResetService {
public:
    explicit AdResetService(std::shared_ptr<TimerService> timers);

    void WireData(const AdCollection& ads);
    void WireData(const std::shared_ptr<AdModel>& ad);
    void ResetAdViews(std::shared_ptr<AdModel> ad);
    void Dispose() { lifetime.Dispose(); }

    /// The placements that are counting down.
    AdCollection ActiveAdList;

private:
    void EnableTimer(const std::shared_ptr<AdModel>& ad);
    void OnTick(float seconds);

    Lifetime lifetime;
};

} // namespace Tovrik
