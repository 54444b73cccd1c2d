#include "guidance/tutorials/TutorialCommands.h"

#include "core/ICommandHandler.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "engine/widgets/Toggle.h"
#include "guidance/TutorialTarget.h"
#include "guidance/tutorials/TutorialDialogue.h"
#include "guidance/tutorials/TutorialStartController.h"
#include "model/GameModel.h"
#include "model/store/StoreCommands.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/navigation/INavigationService.h"
#include "ui/widgets/SmallControls.h"

namespace Tovrik {
namespace {

using Line = const ScriptStatement&;
using Context = const TutorialContextPtr&;
using Command = std::unique_ptr<FlowCommand>;

template <class Service>
std::shared_ptr<Service> Resolve()
{
    return Scenes::CurrentContainer().Resolve<Service>();
}

QelLogger& Logger()
{
    return QelLogger::GetLogger<TutorialStartController>();
}

Command Instant(std::function<void()> work)
{
    return std::make_unique<InstantCommand>([work](FlowCommand&) { work(); });
}

Command Waiting(std::function<Observable<Unit>()> signal)
{
    return std::make_unique<WaitingCommand>([signal](FlowCommand&) { return signal(); });
}

/// The end of a wait that lacks what it should wait for.
Observable<Unit> WarnAndGoOn(const char* warning)
{
    Logger().Warning(warning);
    return Observable<Unit>::Return({});
}

/// Waits for its conditions, then saves the place after it.
class TovrikCondition final : public FlowCommand {
public:
    TovrikCondition(Line line, TutorialContextPtr context)
        : context(std::move(context)), written(ScriptConditions::Read(line, "ActivationCondition")),
          clearSayDialog(line.Flag("ClearSayDialog", true)), saveCheckpoint(line.Flag("SaveCheckpoint", true))
    {
        if (written.Conditions.empty())
            line.Fail("Error: No conditions set");
    }

private:
    void Enter() override
    {
        for (const auto& condition : written.Conditions)
            condition->ConditionId =
                ReplaceAll(condition->ConditionId, "{Highlight}", context->LastHighlight);
        written.Monitor(*Resolve<IConditionService>()).Subscribe([this] { OnMet(); }).AddTo(Running());
    }

    void OnMet()
    {
        if (clearSayDialog && context->Controller)
            context->Controller->DeactivateDialogs();
        if (saveCheckpoint)
            context->Tutorial->OnConditionStep(*this);
        Continue();
    }

    TutorialContextPtr context;
    ScriptConditions written;
    bool clearSayDialog;
    bool saveCheckpoint;
};

template <class SayType>
Command Speech(Line line, Context context)
{
    const auto dialog =
        context->Controller ? context->Controller->Object().GetInChildren<SayDialog>() : nullptr;
    if (!dialog)
        line.Fail("there is no say dialog to speak in");
    auto say = std::make_unique<SayType>(line, dialog);
    context->Tutorial->Object().Add<LocalizedSay>(*say, line);
    return say;
}

Command ClickButton(Line line, Context)
{
    return Instant([target = ScriptTarget(line)] {
        const Handle<SceneObject> object = target.Find();
        if (!object || !object->IsActive())
            return;
        if (const Handle<Button> button = object->Get<Button>()) {
            const bool wasInteractable = button->Interactable();
            button->SetInteractable(true);
            button->Click();
            if (button && !wasInteractable)
                button->SetInteractable(false);
        } else if (const Handle<Toggle> toggle = object->Get<Toggle>()) {
            toggle->SetIsOn(!toggle->IsOn());
        } else {
            Logger().Error("Unable to find button or toggle [{0}] for TovrikClickButton", target.Id);
        }
    });
}

Command DeactivateDialogs(Line, Context context)
{
    return Instant([controller = context->Controller] {
        if (!controller)
            return;
        controller->DeactivateDialogs();
        controller->ClearAllArrows();
    });
}

Command CheckpointAnalytic(Line line, Context)
{
    const std::string checkpoint = ReplaceAll(std::string(Trim(line.Main("CheckpointID"))), " ", "_");
    return std::make_unique<InstantCommand>(
        [checkpoint, tutorial = line.Text("TutorialID")](FlowCommand& command) mutable {
            if (const auto controller = FTUEController::Find(); controller && controller->TutorialIsRunning())
                tutorial = controller->RunningTutorialName();
            MessageBroker::Default()->Publish(TutorialEvent{.Status = TutorialEvent::EventStatus::Checkpoint,
                                                            .TutorialId = tutorial,
                                                            .Step = command.Index(),
                                                            .Description = checkpoint});
        });
}

Command JumpToStoreSection(Line line, Context)
{
    const std::optional<TargetHeaders> section = ParseEnum<TargetHeaders>(line.Main("Section"));
    if (!section)
        line.Fail("the store has no such section");
    return Instant([section] { Resolve<ICommandHandler<ShowStoreCommand>>()->Handle({*section}); });
}

Command SetActive(Line line, Context)
{
    return Instant([target = ScriptTarget(line), active = line.Flag("IsSetActive", true)] {
        if (const Handle<SceneObject> object = target.Find()) {
            object->SetActive(active);
            object->RebuildLayout();
        }
    });
}

Command SetButtonInteractable(Line line, Context)
{
    return Instant([target = ScriptTarget(line), interactable = line.Flag("IsSetInteractable", true)] {
        const Handle<SceneObject> object = target.Find();
        if (!object)
            return;
        if (const Handle<Button> button = object->Get<Button>())
            button->SetInteractable(interactable);
        else
            Logger().Error("Unable to find button [{0}] for TovrikSetButtonInteractable", target.Id);
    });
}

Command SetFlag(Line line, Context)
{
    return Instant([key = line.Main("FlagKey"), value = line.Flag("FlagValue", true)] {
        Resolve<GameModel>()->Flags.Set(key, value ? 1 : 0);
    });
}

Command SetMissionBarTip(Line line, Context)
{
    return Instant([tip = SetMissionBarTipMsg{line.Flag("setActive", true), line.Main("messageToken")}] {
        MessageBroker::Default()->Publish(tip);
    });
}

Command SetNavTracking(Line line, Context)
{
    return Instant([enabled = line.Flag("IsEnabled", true), path = line.Main("ModalOrWindowTemplate")] {
        const auto navigation = Resolve<INavigationService>();
        if (enabled)
            navigation->EnableAndAddToTracking(path.empty() ? Template() : Template::Require(path));
        else
            navigation->EndTracking();
    });
}

Command ScrollClaimableSpecOpOnScreen(Line, Context)
{
    return Waiting([] {
        return Resolve<INavigationService>()
            ->CurrentWindowName()
            .First([](const std::string& name) { return name == NavigationConstants::SPEC_OPS_WINDOW_NAME; })
            .Select([] {
                MessageBroker::Default()->Publish(ScrollToSpecClaimableOpsRequest{});
                return Unit();
            });
    });
}

Command WaitForAnimationEvent(Line line, Context)
{
    return Waiting([path = line.Main("AnimationEventScript"), key = line.Text("AnimationKey")] {
        const Handle<SceneObject> object = path.empty() ? nullptr : Scenes::Find(path);
        const Handle<AnimationEvent> relay = object ? object->Get<AnimationEvent>() : nullptr;
        if (!relay)
            return WarnAndGoOn("No AnimationEvent script in WaitForAnimationCEvent Command");
        return relay->Event().First([key](const std::string& name) { return name == key; }).AsUnit();
    });
}

Command WaitForModalsCleared(Line, Context context)
{
    return Waiting([controller = context->Controller] {
        return Scheduler::WaitUntil([controller] { return !controller || controller->CanResumeTutorial(); });
    });
}

/// With `Seconds`, it gives up after that long. `Variable` names a boolean of the script that tells whether
/// the target came.
Command WaitForTutorialTargetRegister(Line line, Context)
{
    return std::make_unique<WaitingCommand>([id = line.Main("Object"),
                                             limit = TimeSpan::FromSeconds(line.Number("Seconds", 0)),
                                             variable = line.Text("Variable")](FlowCommand& command) {
        if (id.empty())
            return WarnAndGoOn("No TutorialTarget string in WaitForTutorialTargetRegister Command");
        const auto registered = [id] { return static_cast<bool>(TutorialTarget::Get(id, false)); };
        const TimeSpan deadline = Scheduler::Now() + limit;
        return Scheduler::WaitUntil(
                   [=] { return registered() || (limit > TimeSpan() && Scheduler::Now() >= deadline); })
            .Select([=, &chart = command.Chart()] {
                if (!variable.empty())
                    chart.SetBoolean(variable, registered());
                return Unit();
            });
    });
}

/// Until nothing holds the target's id, as when a plane has been caught or has flown off.
Command WaitForTutorialTargetUnregister(Line line, Context)
{
    return Waiting([id = line.Main("Object")] {
        if (id.empty())
            return WarnAndGoOn("No TutorialTarget string in WaitForTutorialTargetUnregister Command");
        return Scheduler::WaitUntil([id] { return !TutorialTarget::Get(id, false); });
    });
}

template <class Class>
Command Make(Line line, Context context)
{
    return std::make_unique<Class>(line, context);
}

} // namespace

Command MakeTutorialCommand(const ScriptStatement& line, const TutorialContextPtr& context)
{
    static const std::map<std::string, Command (*)(Line, Context)> COMMANDS = {
        {"Say", Speech<Say>},
        {"TovrikClickButton", ClickButton},
        {"TovrikCondition", Make<TovrikCondition>},
        {"TovrikDeactivateDialogs", DeactivateDialogs},
        {"TovrikFTUECheckpointAnalytic", CheckpointAnalytic},
        {"TovrikHighlight", Make<TovrikHighlight>},
        {"TovrikJumpToStoreSection", JumpToStoreSection},
        {"TovrikScrollClaimableSpecOpOnScreen", ScrollClaimableSpecOpOnScreen},
        {"TovrikSetActive", SetActive},
        {"TovrikSetButtonInteractable", SetButtonInteractable},
        {"TovrikSetFlag", SetFlag},
        {"TovrikSetMissionBarTip", SetMissionBarTip},
        {"TovrikSetNavTracking", SetNavTracking},
        {"TovrikTalkingHead", Speech<TovrikTalkingHead>},
        {"WaitForAnimationEvent", WaitForAnimationEvent},
        {"WaitForModalsCleared", WaitForModalsCleared},
        {"WaitForTutorialTargetRegister", WaitForTutorialTargetRegister},
        {"WaitForTutorialTargetUnregister", WaitForTutorialTargetUnregister},
    };
    const auto found = COMMANDS.find(line.Name);
    return found == COMMANDS.end() ? nullptr : found->second(line, context);
}

} // namespace Tovrik
