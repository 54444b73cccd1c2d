/*
 * Turns the app's pause signal into either extra ticks or a reboot. The device's clock gives a
 * first, cheap verdict on the return; only a pause that passes it leads to a request for the
 * server's time, which decides how much is credited. Until `Initialize` is called no pause is
 * noticed.
 */
#include "app/OfflineTimeService.h"

#include "analytics/sdk/IYeltAnalytics.h"
#include "core/ITickObservable.h"
#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "model/events/LteCommands.h"
#include "model/lifecycle/LifecycleCommands.h"

#include <cmath>

namespace Tovrik {
namespace {

// Both ends count: 0 s and 900 s can be credited, while 901 s cannot, nor can -1 s, which a clock
// set back during the pause would give.
bool CanBeCredited(TimeSpan pause)
{
    return pause >= TimeSpan::Zero() && pause.TotalSeconds() <= OfflineTimeService::UNPAUSE_CAUSES_REBOOT;
}

} // namespace

// `tick` and `server` are copied, not moved, because the initialiser of `gameTime` reads the same
// parameters afterwards and would find them empty.
OfflineTimeService::OfflineTimeService(std::shared_ptr<ITickObservable> tick,
                                       std::shared_ptr<IServerTimeSource> server,
                                       std::shared_ptr<ICommandHandler<RebootCommand>> rebootHandler,
                                       std::shared_ptr<ICommandHandler<SetLteCommand>> setLteHandler,
                                       std::shared_ptr<IYeltAnalytics> yeltAnalytics)
    : tick(tick), server(server), rebootHandler(std::move(rebootHandler)),
      setLteHandler(std::move(setLteHandler)), yeltAnalytics(std::move(yeltAnalytics)), gameTime(server, tick)
{}

void OfflineTimeService::Initialize()
{
    // Without `DistinctUntilChanged` a repeated pause signal would overwrite `pauseTime` with a
    // later moment.
    pauses = Application::PauseChanged().DistinctUntilChanged().Subscribe(
        [this](bool paused) { paused ? OnPause() : OnUnpause(); });
}

void OfflineTimeService::Dispose()
{
    pauses.Dispose();
    pendingRequest.Dispose();
    gameTime.Dispose();
}

void OfflineTimeService::OnPause()
{
    pauseTime = Clock::UtcNow();
    // Drops an answer still awaited from an earlier return. Its time is not lost: `gameTime` was
    // not set forward, so the next answer covers both pauses.
    pendingRequest.Clear();
}

void OfflineTimeService::OnUnpause()
{
    const std::optional<DateTime> pausedAt = std::exchange(pauseTime, std::nullopt);
    if (!pausedAt)
        return;
    if (!CanBeCredited(Clock::UtcNow() - *pausedAt))
        return Reboot();
    server->RequestServerTime(
        pendingRequest.Guard([this](DateTime time) { OnGetTimeSuccess(time); }),
        pendingRequest.Guard([this](const std::exception& error) { OnGetTimeError(error); }));
}

void OfflineTimeService::OnGetTimeSuccess(DateTime serverTime)
{
    // The server knows nothing of skipped time, so the whole seconds of it are added before
    // comparing. With none skipped, 12:05:00 against a game time of 12:00:00 credits 300 s.
    const double skipped = std::trunc(Preferences::GetFloat(DateTimeService::TIME_SKIPPED_KEY));
    const TimeSpan missed = serverTime.AddSeconds(skipped) - gameTime.UtcNow();
    if (!CanBeCredited(missed))
        return Reboot();
    tick->AddSeconds(missed.TotalSeconds());
    // Set after the ticks are added, so that `gameTime`, which is built on the same `tick`, ends
    // at the server's time whatever they did to it.
    gameTime.SetNow(serverTime);
    if (ISessionManager* sessions = yeltAnalytics->SessionManager())
        sessions->StartOrResumeSession(true, false);
}

void OfflineTimeService::OnGetTimeError(const std::exception& error)
{
    QelLogger::GetLogger<OfflineTimeService>().Exception(error);
    Reboot();
}

void OfflineTimeService::Reboot()
{
    // An event may have ended meanwhile, so the game comes back in the harbour.
    setLteHandler->Handle({.Lte = LteModel::Evergreen()});
    rebootHandler->Handle({RebootFlags::Hard});
}

} // namespace Tovrik
