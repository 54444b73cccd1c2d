#include "app/RebootCommandHandler.h"

#include "app/ApplicationInit.h"
#include "app/GameRoot.h"
#include "core/ReplayBroker.h"
#include "core/TimerService.h"
#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "data/save/ISaveService.h"
#include "guidance/TutorialTarget.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

namespace Tovrik {

RebootCommandHandler::RebootCommandHandler(std::shared_ptr<TimerService> timerService,
                                           std::shared_ptr<ISaveService> saveService,
                                           std::shared_ptr<DataService> dataService,
                                           std::shared_ptr<IPlayFabWrapper> playFab)
    : timerService(std::move(timerService)), saveService(std::move(saveService)),
      dataService(std::move(dataService)), playFab(std::move(playFab))
{}

void RebootCommandHandler::Handle(const RebootCommand& cmd)
{
    if (cmd.RebootFlags == RebootFlags::Hard)
        flags = RebootFlags::Hard;
    if (std::exchange(requested, true))
        return;
    timerService->StopClock();
    heardBackend = playFab->HasCallsInFlight();
    // An answer may grant what the backend has already taken away, such as a consumed item: it must be heard,
    // and saved, before the game that would keep it goes.
    Scheduler::WaitUntil([this] { return !playFab->HasCallsInFlight(); })
        .Merge(Scheduler::Timer(TimeSpan::FromSeconds(BACKEND_WAIT_SECONDS)))
        .Take(1)
        .Subscribe([this](Unit) { AfterRunningSave(); })
        .AddTo(lifetime);
}

void RebootCommandHandler::AfterRunningSave()
{
    if (saveService->IsSaving())
        saveService->AddOneTimeListener(lifetime.Guard([this] { RebootNextFrame(); }));
    else
        RebootNextFrame();
}

void RebootCommandHandler::RebootNextFrame()
{
    // Only the backend's answers during the wait are new; without them the game stays as its sender left it,
    // unsaved when it is not to be kept. Saving is already off when another account's game replaces it.
    if (heardBackend && !saveService->IsRebooting())
        saveService->SaveLocallyNow();
    saveService->SetRebooting(true);
    Scheduler::AfterFrames(1, [this] { Reboot(); }).AddTo(lifetime);
}

void RebootCommandHandler::Reboot()
{
    QelLogger::GetLogger<RebootCommandHandler>().Debug("Rebooting...");
    // Saving is off and the clock stands, so a listener that throws must not leave the game half-way.
    Guarded([this] { MessageBroker::Default()->Publish(RebootStartedEvent{flags}); });
    if (flags == RebootFlags::Hard)
        ApplicationInit::HardResetDispose();
    Guarded([this] { dataService->Reset(); });
    GameRoot::TearDown();
    ReplayBroker::Default()->Reset();
    TutorialTarget::UnregisterAllTargets();
    // A hard reboot may follow a long pause or bring another account's game, which has truly been away.
    Scheduler::AfterFrames(1, [soft = flags == RebootFlags::None] {
        GameRoot::Reboot(soft);
    }).AddTo(ApplicationInit::ProcessLifetime());
}

} // namespace Tovrik
