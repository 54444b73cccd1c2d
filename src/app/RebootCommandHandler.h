#pragma once

#include "core/ICommandHandler.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class DataService;
class IPlayFabWrapper;
class ISaveService;
class TimerService;

/// Stops the clock, hears the backend's answers to the calls on their way, lets a running save finish,
/// saves locally what they granted, takes the game apart in the frame after that and boots it again in the
/// next. Requests that overlap make one reboot, a hard one if any of them is.
class RebootCommandHandler final : public ICommandHandler<RebootCommand> {
public:
    /// The longest wait for the backend's answers; a call that takes longer is left to finish unheard.
    static constexpr double BACKEND_WAIT_SECONDS = 20;

    RebootCommandHandler(std::shared_ptr<TimerService> timerService,
                         std::shared_ptr<ISaveService> saveService, std::shared_ptr<DataService> dataService,
                         std::shared_ptr<IPlayFabWrapper> playFab);

    void Handle(const RebootCommand& cmd) override;

private:
    void AfterRunningSave();
    void RebootNextFrame();
    void Reboot();

    std::shared_ptr<TimerService> timerService;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<DataService> dataService;
    std::shared_ptr<IPlayFabWrapper> playFab;
    bool requested = false;
    /// Whether calls were on their way to the backend when the reboot was asked for.
    bool heardBackend = false;
    RebootFlags flags = RebootFlags::None;
    Lifetime lifetime;
};

} // namespace Tovrik
