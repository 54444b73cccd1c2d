/*
 * Wipes the player's progress and then quits the game. The confirming handler suspends navigation
 * tracking and asks the player; a yes goes on to the executing handler, which stops the clock,
 * announces the reset and gathers the wipes for the requested save locations. One wipe deletes
 * saved models from the preferences, another runs a cloud script. The data service is reset and
 * the game quits once they have finished, while an error leads to a popup that offers to quit.
 */
#include "app/HardReset.h"

#include "core/ReplayBroker.h"
#include "core/TimerService.h"
#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "data/PreferenceKeys.h"
#include "data/save/LocalSaves.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "model/Translate.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "runtime/Combine.h"
#include "ui/navigation/GenericModals.h"

#include <nlohmann/json.hpp>

namespace Tovrik {

using ResetFlags = HardResetCommand::ResetFlags;

// Deletes the keys at the call itself; only the write to disk waits for a subscriber. With the
// Evergreen flag alone, GAME_MODEL is deleted and the other two keys stay.
Observable<Unit> HardResetPreferences::Execute(ResetFlags flags)
{
    std::set<std::string> stored = LocalSaves::Noted();
    for (const auto& [flag, key] : {std::pair{ResetFlags::Evergreen, PreferenceKeys::GAME_MODEL},
                                    std::pair{ResetFlags::Lte, PreferenceKeys::GAME_MODEL_LTE},
                                    std::pair{ResetFlags::Shared, PreferenceKeys::SHARED_GAME_MODEL}}) {
        if (!HasFlag(flags, flag))
            continue;
        Preferences::DeleteKey(key);
        // The noted set must lose the same keys as the preferences, or it would still list a save
        // that was just deleted.
        stored.erase(key);
    }
    LocalSaves::Note(stored);
    return Observable<Unit>::Return({}).Do([] { Preferences::Save(); });
}

Observable<Unit> HardResetPlayFab::Execute(ResetFlags flags)
{
    // Nothing is sent until someone subscribes, and the login is checked at that moment. The
    // lambda holds its own copy of the pointer, so it does not depend on this object. Without a
    // login it completes at once, so that an offline reset can still go on with the other wipes.
    return Observable<Unit>::Create([playFab = playFab, flags](Observer<Unit> observer) {
        if (!playFab->IsClientLoggedIn()) {
            observer.OnCompleted();
            return;
        }
        playFab->ExecuteCloudScript(
            "HardReset", {{"Flags", static_cast<int>(flags)}},
            [observer](const ExecuteCloudScriptResult&) { observer.OnCompleted(); },
            [observer](const PlayFabError& error) {
                // The error becomes an exception here because the handler's failure path takes an
                // exception pointer.
                observer.OnError(std::make_exception_ptr(ToException(error)));
            });
    });
}

HardResetCommandHandler::HardResetCommandHandler(std::shared_ptr<TimerService> timer,
                                                 std::shared_ptr<DataService> data,
                                                 std::vector<std::shared_ptr<IHardResetExtension>> extensions,
                                                 std::shared_ptr<INavigationService> navigation)
    : timer(std::move(timer)), data(std::move(data)), extensions(std::move(extensions)),
      navigation(std::move(navigation))
{}

// The gathering loop already runs each matching Execute, so preference keys are gone before the
// subscription below sends the cloud script.
void HardResetCommandHandler::Handle(const HardResetCommand& cmd)
{
    timer->StopClock();
    ReplayBroker::Default()->Publish(HardResetEvent{cmd.Reason});
    std::vector<Observable<Unit>> wipes;
    for (const auto& extension : extensions)
        if (Overlaps(extension->SaveLocation(), cmd.SaveLocation))
            wipes.push_back(extension->Execute(cmd.Flags));

    // The callback is copied out of the command, which is only a reference and may be gone when
    // the wipes finish. The data service is reset before that callback runs, and quitting comes
    // last.
    wiping = WhenAll(wipes).Subscribe(
        [this, beforeQuit = cmd.OnCompleteBeforeQuit] {
            data->Reset();
            if (beforeQuit)
                Guarded(beforeQuit);
            Application::Quit();
        },
        [this](const std::exception_ptr& error) { OnWipeFailed(error); });
}

// The data reset and the caller's callback are skipped on this path. The clock has been stopped,
// so the popup's action is to quit rather than to play on.
void HardResetCommandHandler::OnWipeFailed(const std::exception_ptr& error)
{
    QelLogger::GetLogger<HardResetCommandHandler>().Exception("The hard reset failed.", error);
    navigation->EndTracking();
    navigation->CreateModal<PopupModal>(PopupModal::DEFAULT_TEMPLATE_PATH).IfOpened([](PopupModal& modal) {
        modal.ShowPopup({.Header = Translate("hardreset.failed"),
                         .Message = Translate("hardreset.failed.message"),
                         .ActionButton = Translate("general.quit"),
                         .ShowVersion = true,
                         .OnActionClicked = Application::Quit});
    });
}

HardResetConfirmCommandHandler::HardResetConfirmCommandHandler(
    std::shared_ptr<ICommandHandler<HardResetCommand>> executeCommand,
    std::shared_ptr<INavigationService> navService)
    : executeCommand(std::move(executeCommand)), navService(std::move(navService))
{}

// The answer arrives after this call returns, so the command and the tracking state are kept in
// fields. The state must be read before tracking is switched off, or a cancel would always restore
// false.
void HardResetConfirmCommandHandler::Handle(const HardResetConfirmCommand& cmd)
{
    asked = cmd;
    wasTracking = navService->IsTracking();
    navService->SetTrackingEnabled(false);
    navService->CreateModal<QuestionModal>().IfOpened([this](QuestionModal& modal) {
        // Closing the modal counts as a no.
        const auto cancel = lifetime.Guard([this] { OnCancelClicked(); });
        modal.Setup({.Header = "Hard Reset",
                     .Message =
                         "This will reset all progress, and any gold you spent real-world money on will be "
                         "returned.\n\n<size=+20>Are you sure?</size>",
                     .OnLeftNoClicked = cancel,
                     .OnRightYesClicked = lifetime.Guard([this] { OnConfirmClicked(); }),
                     .OnCloseClicked = cancel});
    });
}

// Passes on the reason and flags, but asks for all save locations and gives no callback before
// quitting.
void HardResetConfirmCommandHandler::OnConfirmClicked()
{
    navService->EndTracking();
    navService->CreateModal<LoadingModal>();
    executeCommand->Handle({asked.Reason, asked.Flags, SaveLocation::All, {}});
}

// Restores the earlier state instead of simply enabling tracking: if it was off before the
// question, it stays off.
void HardResetConfirmCommandHandler::OnCancelClicked()
{
    navService->SetTrackingEnabled(wasTracking);
    if (asked.OnCancel)
        asked.OnCancel();
}

} // namespace Tovrik
