#pragma once

#include "runtime/Subscription.h"

#include <memory>

namespace Tovrik {

class INavigationService;
class TimerService;
struct LteExpiredEvent;
struct LteModel;

/// Ends an event game when its time is up: it stops the game clock and puts the way back to the evergreen
/// game above everything else. It has to exist before the event clock is wired.
class ActiveLteExpirationMonitorService {
public:
    ActiveLteExpirationMonitorService(std::shared_ptr<LteModel> activeLte,
                                      std::shared_ptr<TimerService> timerService,
                                      std::shared_ptr<INavigationService> navigationService);

    void Dispose() { expiry.Dispose(); }

private:
    void OnActiveLteExpired(const LteExpiredEvent& event);

    std::shared_ptr<TimerService> timerService;
    std::shared_ptr<INavigationService> navigationService;
    Subscription expiry;
};

} // namespace Tovrik
