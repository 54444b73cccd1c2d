#include "app/GameController.h"

#include "analytics/sdk/IYeltAnalytics.h"
#include "core/IDateTimeService.h"
#include "core/ReplayBroker.h"
#include "core/TimerService.h"
#include "core/logging/QelLogger.h"
#include "data/save/ISaveService.h"
#include "data/save/StorageNotice.h"
#include "debug/views/HacksPresenter.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/widgets/RichText.h"
#include "events/views/BackToEvergreenLteView.h"
#include "guidance/tutorials/FTUEController.h"
#include "model/BalanceModel.h"
#include "model/Translate.h"
#include "model/data/LocalSaveHealth.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "rewards/capsules/views/GachaRewardsInfoView.h"
#include "runtime/Format.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/navigation/GenericModals.h"
#include "ui/navigation/SmallModals.h"

namespace Tovrik {
namespace {

/// From then on, any save would bring back the game that is being wiped.
bool IsHardResetRequested()
{
    bool requested = false;
    ReplayBroker::Default()
        ->Receive<HardResetEvent>()
        .Subscribe(
            [&](const HardResetEvent& event) { requested = event.ResetType != HardResetEvent::EType::NA; })
        .Dispose();
    return requested;
}

const char* NameOf(GameController::QuittingState state)
{
    using enum GameController::QuittingState;
    switch (state) {
    case NA: return "NA";
    case Saving: return "Saving";
    case Asking: return "Asking";
    case Done: return "Done";
    }
    return "?";
}

} // namespace

void GameController::StartSaveCadence()
{
    Scheduler::Interval(TimeSpan::FromSeconds(SAVE_INTERVAL))
        .Subscribe([this] { OnSaveTick(); })
        .AddTo(lifetime);
    Input::PointerPressed().Subscribe([this] { userInteractionSinceLastCloudSave = true; }).AddTo(lifetime);
}

// A game that nobody touches is kept from the cloud, where it could overwrite play on another device.
void GameController::OnSaveTick()
{
    const IDateTimeService& clock = Get<IDateTimeService>();
    if (!userInteractionSinceLastCloudSave || clock.UtcNow() <= nextCloudSave)
        return SaveAndFlush(SaveLocation::Local);
    SaveAndFlush(SaveLocation::All);
    userInteractionSinceLastCloudSave = false;
    nextCloudSave = clock.UtcNow().AddSeconds(CLOUD_SAVE_INTERVAL);
}

void GameController::SaveAndFlush(SaveLocation location)
{
    if (quitting == QuittingState::NA && !IsHardResetRequested())
        saveService->Save({}, location);
}

void GameController::WatchDepartures()
{
    Application::PauseChanged()
        .Merge(Application::FocusChanged().Select([](bool focused) { return !focused; }))
        .DistinctUntilChanged()
        .Where([](bool away) { return away; })
        .Subscribe([this] { OnGoingToBackground(); })
        .AddTo(lifetime);
}

void GameController::OnGoingToBackground()
{
    if (IsHardResetRequested())
        return;
    logger.Debug("Game pausing, saving to local storage...");
    // A game in the background may be killed without warning, so it is stored at once, even while a
    // cloud save is still under way (which would otherwise only be waited for).
    saveService->SaveLocallyNow();
}

void GameController::WatchLocalSaves()
{
    // Once for each spell of failures, or when their cause changes. The quit asks in its own words.
    Get<LocalSaveHealth>()
        .Problem.Changes()
        .Where([this](const std::optional<StorageProblem>& problem) {
            return problem && quitting == QuittingState::NA;
        })
        .Subscribe([this](const std::optional<StorageProblem>& problem) {
            const StorageNotice notice = StorageNotice::ForSave(*problem);
            navigationService->CreateModal<PopupModal>().IfOpened([&](PopupModal& modal) {
                modal.ShowPopup(
                    {.Header = notice.Header, .Message = notice.Message, .OnActionClicked = [] {}});
            });
        })
        .AddTo(lifetime);
    // A quit goes on, and the next start tells of it, as the preferences keep the notice until then.
    Get<LocalSaveHealth>()
        .FilesBegunAnew.Changes()
        .Where([this](int) { return quitting == QuittingState::NA; })
        .Subscribe([this](int) {
            std::vector<Preferences::SetAsideNotice> copied = Preferences::Untold();
            std::erase_if(copied, [](const Preferences::SetAsideNotice& notice) {
                return notice.Of != Preferences::PREFERENCES_COPIED &&
                       notice.Of != Preferences::PREFERENCES_REPLACED;
            });
            std::string message;
            for (const Preferences::SetAsideNotice& notice : copied)
                message += (message.empty() ? "" : "\n\n") +
                           Format(Translate(notice.Of == Preferences::PREFERENCES_REPLACED
                                                ? "files.replaced.preferences"
                                                : "files.damaged.preferences.copied"),
                                  RichText::EscapePath(notice.KeptAs.string()));
            if (message.empty())
                return;
            navigationService->CreateModal<PopupModal>().IfOpened([&](PopupModal& modal) {
                modal.ShowPopup(
                    {.Header = Translate("files.damaged"),
                     .Message = message,
                     .OnActionClicked = lifetime.Guard([this, copied] { ForgetToldFiles(copied); })});
            });
        })
        .AddTo(lifetime);
}

bool GameController::OnApplicationWantsToQuit()
{
    logger.Debug("OnApplicationQuit triggered, this.quitting=[{0}], IsSaving=[{1}]", NameOf(quitting),
                 saveService->IsSaving());
    if (IsHardResetRequested()) {
        logger.Debug("OnApplicationQuit triggered by hard reset, not saving...");
        return true;
    }
    // A rebooting game refuses every save, so there is nothing to wait for.
    if (saveService->IsRebooting())
        return true;
    if (Application::IsShuttingDown())
        return ShutDown();
    if (quitting == QuittingState::NA) {
        timerService->StopClock();
        Guarded([this] { quitSpinner = navigationService->CreateModal<LoadingModal>().OrNone(); });
        SaveAndQuit();
    }
    return quitting == QuittingState::Done;
}

// The system ends the game whatever it is doing, as at a logout: nobody is left to answer a question, and
// the cloud may not be waited for. The local save is stored once more, even while another save runs.
bool GameController::ShutDown()
{
    if (quitting != QuittingState::Done) {
        logger.Debug("Shutting down, saving to local storage...");
        timerService->StopClock();
        saveService->SaveLocallyNow();
        Leave();
    }
    return true;
}

void GameController::SaveAndQuit()
{
    logger.Debug("SaveAndQuit triggered, this.quitting=[{0}], IsSaving=[{1}]", NameOf(quitting),
                 saveService->IsSaving());
    quitting = QuittingState::Saving;
    ReplayBroker::Default()->Reset();
    Get<IYeltAnalytics>().OnQuit();
    Scheduler::After(TimeSpan::FromSeconds(QUIT_TIMEOUT), [this] { FinishQuitting(); }).AddTo(lifetime);
    // The request below only joins a save that is running, and the process may be killed while it waits.
    if (saveService->IsSaving())
        saveService->SaveLocallyNow();
    saveService->Save(lifetime.Guard([this] { FinishQuitting(); }), SaveLocation::All);
}

void GameController::FinishQuitting()
{
    if (quitting != QuittingState::Saving)
        return;
    if (!IsHardResetRequested()) {
        saveService->SaveLocallyNow();
        if (const std::optional<StorageProblem> problem = Get<LocalSaveHealth>().Problem.Value())
            return AskBeforeLosingPlay(*problem);
    }
    Leave();
}

// The game stays stopped behind the question: there is no going back to play from a quit.
void GameController::AskBeforeLosingPlay(const StorageProblem& problem)
{
    quitting = QuittingState::Asking;
    logger.Warning("The save before quitting did not reach the disk; asking the player.");
    if (quitSpinner)
        quitSpinner->CloseModal();
    const StorageNotice notice = StorageNotice::ForQuit(problem);
    const bool asked = navigationService->CreateModal<QuestionModal>().IfOpened([&](QuestionModal& modal) {
        modal.IgnoreBackButton = true;
        modal.Setup({.Header = notice.Header,
                     .Message = notice.Message,
                     .LeftNoButtonText = Translate("storage.quit.lose"),
                     .RightYesButtonText = Translate("storage.quit.retry"),
                     .OnLeftNoClicked = lifetime.Guard([this] { Leave(); }),
                     .OnRightYesClicked = lifetime.Guard([this] {
                         quitting = QuittingState::Saving;
                         FinishQuitting();
                     }),
                     .Closable = false});
    });
    // With nobody to ask, the play since the last save is lost rather than the game left hanging.
    if (!asked)
        Leave();
}

void GameController::Leave()
{
    if (std::exchange(quitting, QuittingState::Done) == QuittingState::Done)
        return;
    Guarded([] { MessageBroker::Default()->Publish(GameShutdownEvent{}); });
    logger.Debug("SaveAndQuit Save triggered, this.quitting=[{0}], IsSaving=[{1}]", NameOf(quitting),
                 saveService->IsSaving());
    Application::Quit();
}

void GameController::Update()
{
    if (Input::WasKeyPressed(KeyCode::Escape))
        OnBackKey();
}

// The first thing that applies takes the key.
void GameController::OnBackKey()
{
    // The bubble takes the key for itself.
    if (Scenes::FindComponent<GachaRewardsInfoView>())
        return;
    if (const auto tutorials = FTUEController::Find(); tutorials && tutorials->TutorialIsRunning())
        return tutorials->AdvanceTutorial();
    if (navigationService->ModalOpen()) {
        if (navigationService->ModalClosableWithBackButton())
            navigationService->CloseModal();
    } else if (navigationService->WindowOpen()) {
        navigationService->CloseWindow();
    } else if (const Handle<HacksPresenter> hacks = Scenes::FindComponent<HacksPresenter>()) {
        hacks->Object().Destroy();
    } else if (activeBalance->IsEvergreen) {
        navigationService->CreateModal<LeaveGameConfirmationModal>().IfOpened(
            [](LeaveGameConfirmationModal& modal) { modal.Wire(); });
    } else {
        BackToEvergreenLteView::Offer(*navigationService);
    }
}

} // namespace Tovrik
