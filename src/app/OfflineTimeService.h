#pragma once

#include "core/DateTimeService.h"
#include "core/ICommandHandler.h"

#include <exception>
#include <memory>
#include <optional>

namespace Tovrik {

class IYeltAnalytics;
struct RebootCommand;
struct SetLteCommand;

/// Makes up for a pause, during which no frames run. A short one is measured by the backend's clock and
/// credited in one step. After a long one, or when the clocks disagree, the game reboots, and the time is
/// then replayed from the save as at any start.
class OfflineTimeService {
public:
    /// The longest pause, in seconds, that is credited without a reboot.
    static constexpr double UNPAUSE_CAUSES_REBOOT = 900;

    OfflineTimeService(std::shared_ptr<ITickObservable> tick, std::shared_ptr<IServerTimeSource> server,
                       std::shared_ptr<ICommandHandler<RebootCommand>> rebootHandler,
                       std::shared_ptr<ICommandHandler<SetLteCommand>> setLteHandler,
                       std::shared_ptr<IYeltAnalytics> yeltAnalytics);

    void Initialize();
    void Dispose();

private:
    void OnPause();
    void OnUnpause();
    void OnGetTimeSuccess(DateTime serverTime);
    void OnGetTimeError(const std::exception& error);
    void Reboot();

    std::shared_ptr<ITickObservable> tick;
    std::shared_ptr<IServerTimeSource> server;
    std::shared_ptr<ICommandHandler<RebootCommand>> rebootHandler;
    std::shared_ptr<ICommandHandler<SetLteCommand>> setLteHandler;
    std::shared_ptr<IYeltAnalytics> yeltAnalytics;
    /// The time that the game has lived through. The shared clock would not do: its next synchronisation
    /// could swallow the pause.
    DateTimeService gameTime;
    /// By the device's clock; empty while the game runs.
    std::optional<DateTime> pauseTime;
    Lifetime pendingRequest;
    Subscription pauses;
};

} // namespace Tovrik
