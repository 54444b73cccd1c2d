#pragma once

#include "core/ICommandHandler.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class DataService;
class ISaveService;
class TimerService;

/// Stops the clock, lets a running save finish, takes the game apart in the frame after that and boots it
/// again in the next. Requests that overlap make one reboot, a hard one if any of them is.
class RebootCommandHandler final : public ICommandHandler<RebootCommand> {
public:
    RebootCommandHandler(std::shared_ptr<TimerService> timerService,
                         std::shared_ptr<ISaveService> saveService, std::shared_ptr<DataService> dataService);

    void Handle(const RebootCommand& cmd) override;

private:
    void RebootNextFrame();
    void Reboot();

    std::shared_ptr<TimerService> timerService;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<DataService> dataService;
    bool requested = false;
    RebootFlags flags = RebootFlags::None;
    Lifetime lifetime;
};

} // namespace Tovrik
