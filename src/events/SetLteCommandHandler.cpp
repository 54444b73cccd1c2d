/*
 * Moves the player between the evergreen game and an event, and offers a toggle that asks for such
 * a move. Handle saves locally if the command wants it and then goes on to Switch, which parks the
 * running game's models in the universe, names the new active event and, if asked, reboots once
 * the loading screen's graphics have been fetched. Both waits are tied to the handler's lifetime.
 */
#include "events/SetLteCommandHandler.h"

#include "core/logging/QelLogger.h"
#include "data/save/ISaveService.h"
#include "engine/EngineLog.h"
#include "events/LteLoadingScreenService.h"
#include "model/UniverseModel.h"
#include "model/events/LiveEvents.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

SetLteCommandHandler::SetLteCommandHandler(std::shared_ptr<UniverseModel> universe,
                                           std::shared_ptr<ISaveService> saveService,
                                           std::shared_ptr<ICommandHandler<RebootCommand>> rebootCommand,
                                           std::shared_ptr<ILteLoadingScreenService> lteLoadingScreenService)
    : universe(std::move(universe)), saveService(std::move(saveService)),
      rebootCommand(std::move(rebootCommand)), lteLoadingScreenService(std::move(lteLoadingScreenService))
{}

void SetLteCommandHandler::Handle(const SetLteCommand& cmd)
{
    if (*universe->ActiveLte == *cmd.Lte)
        return;
    if (!cmd.Save)
        return Switch(cmd);

    // A save that is already running holds an older state, and a second one would only wait for it.
    const bool joinsOlderSave = saveService->IsSaving();
    // The command is captured by value, because the caller's object may be gone by the time the
    // save calls back.
    saveService->Save(lifetime.Guard([this, cmd, joinsOlderSave] {
        // The joined save may lack the latest changes, so the present state is written once more
        // while this game is still the active one.
        if (joinsOlderSave)
            saveService->SaveLocallyNow();
        Switch(cmd);
    }),
                      SaveLocation::Local);
}

void SetLteCommandHandler::Switch(const SetLteCommand& cmd)
{
    // The player may have asked twice during the save.
    if (*universe->ActiveLte == *cmd.Lte)
        return;
    QelLogger::GetLogger<SetLteCommandHandler>().Debug("Setting Lte to [{0}]", cmd.Lte->Id);
    // ActiveLte still names the game being left, so the parking must come before the assignment
    // below. Otherwise the evergreen models would land in the event's slots on the way into an
    // event.
    if (universe->ActiveLte->IsEvergreen) {
        universe->EvergreenBalance = universe->ActiveBalance;
        universe->EvergreenGameModel = universe->ActiveGameModel;
    } else {
        universe->LteBalance = universe->ActiveBalance;
        universe->LteGameModel = universe->ActiveGameModel;
        MessageBroker::Default()->Publish(LteSessionEndEvent{});
    }
    universe->ActiveLte = cmd.Lte;
    // The reboot waits for the callback, because the splash has to be in hand before the restart.
    if (cmd.Reboot)
        lteLoadingScreenService->SetLteHistoricalData(cmd.Lte->ThemeId,
                                                      lifetime.Guard([this] { rebootCommand->Handle({}); }));
}

LteToggleViewModel::LteToggleViewModel(std::shared_ptr<LteModel> activeLte,
                                       std::shared_ptr<LteCollection> ltes,
                                       std::shared_ptr<ICommandHandler<SetLteCommand>> lteHandler)
    : activeLte(std::move(activeLte)), ltes(std::move(ltes)), lteHandler(std::move(lteHandler))
{}

void LteToggleViewModel::ToggleLte()
{
    // At(0) needs an entry. The check comes before the direction is chosen, so an empty schedule
    // also stops the way back to the evergreen game.
    if (ltes->IsEmpty())
        return EngineLog::Error("There are no LTEs in the schedule, unable to toggle.");
    lteHandler->Handle(
        {.Lte = activeLte->IsEvergreen ? ltes->At(0) : LteModel::Evergreen(), .Save = true, .Reboot = true});
}

} // namespace Tovrik
