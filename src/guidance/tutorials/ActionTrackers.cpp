/*
 * Reports whether the player took or declined the choice a tutorial offers. Start arms the tracker
 * only while its tutorial runs and its flag is not yet 1, then hands Watch a callback that reports
 * the choice as taken. OnDestroy reports it as declined if the tracker is still armed and the flag
 * is still unset. Both reports publish a checkpoint and set that flag, which links the two paths.
 */
#include "guidance/tutorials/ActionTrackers.h"

#include "engine/Application.h"
#include "guidance/tutorials/FTUEController.h"
#include "model/GameModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

void SendCheckpointMessage(GameModel& game, const char* tutorial, const char* flag, const char* checkpoint)
{
    MessageBroker::Default()->Publish(TutorialEvent{
        .Status = TutorialEvent::EventStatus::Checkpoint, .TutorialId = tutorial, .Description = checkpoint});
    game.Flags.Set(flag, 1);
}

} // namespace

void ActionTracker::Start()
{
    const Handle<FTUEController> controller = FTUEController::Find();
    if (!controller || controller->RunningTutorialName() != choice.Tutorial ||
        gameModel->Flags.ValueOr(choice.Flag) == 1)
        return;
    // A tracker that returned above stays unarmed, so its destruction reports nothing.
    wasRunningCorrectTutorial = true;
    MessageBroker::Default()
        ->Receive<RebootStartedEvent>()
        .Subscribe([this] { wasRunningCorrectTutorial = false; })
        .AddTo(Lifetime());
    // The callback owns a share of the game and a copy of the choice instead of capturing the
    // tracker, because it may run after the tracker is destroyed.
    Watch(*controller, [game = gameModel.Shared(), made = choice] {
        SendCheckpointMessage(*game, made.Tutorial, made.Flag, made.Taken);
    });
}

// Quitting or rebooting is no answer, and the flag would come too late for the last save: the tutorial runs
// again at the next start, and asks again.
void ActionTracker::OnDestroy()
{
    if (wasRunningCorrectTutorial && !Application::HasQuit() && gameModel->Flags.ValueOr(choice.Flag) != 1)
        SendCheckpointMessage(*gameModel, choice.Tutorial, choice.Flag, choice.Declined);
}

MacTuberActionTracker::MacTuberActionTracker()
    : ActionTracker({"R3-3_IntroToCardCollection", "FTUE_TrackedMacTuberAction", "R3-3_3:UpgradedMacTuber",
                     "R3-3_3:DismissedMacTuberUpgrade"})
{}

void MacTuberActionTracker::Watch(FTUEController&, std::function<void()> report)
{
    // The condition asks for one upgrade counted from the subscription on, so earlier upgrades
    // don't count. Watching ends with the tracker.
    const auto upgraded = std::make_shared<ConditionModel>(
        EConditionType::ResearchersUpgradedSinceSubscription, *upgradeConditionId, 1);
    conditionService->MonitorCondition(upgraded).Subscribe([report] { report(); }).AddTo(Lifetime());
}

SpecialOfferActionTracker::SpecialOfferActionTracker()
    : ActionTracker({"R4-1_SpecialOfferAndAirdropUnlock", "FTUE_TrackedSpecialOfferAction",
                     "R4-1_1:PurchasedSpecialOffer", "R4-1_1:IgnoredSpecialOffer"})
{}

void SpecialOfferActionTracker::Watch(FTUEController& controller, std::function<void()> report)
{
    MessageBroker::Default()
        ->Receive<StoreItemPurchaseSuccessEvent>()
        .Where([](const StoreItemPurchaseSuccessEvent& event) {
            // An event without an item is passed over; "starter" may stand anywhere in the id.
            return event.Item && event.Item->InternalId().find("starter") != std::string::npos;
        })
        .Subscribe([report] { report(); })
        .AddTo(controller.Lifetime());
}

} // namespace Tovrik
