#include "guidance/tutorials/TutorialStartController.h"

#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "guidance/tutorials/TutorialCommands.h"
#include "model/GameModel.h"
#include "runtime/MessageBroker.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

using Status = TutorialEvent::EventStatus;

void TutorialStartController::Init()
{
    if (flowchart)
        return;
    flowchart = Require<Flowchart>();
    ftueController = Object().GetInParents<FTUEController>();
    if (IsCompleted())
        return SetActive(false);

    LoadScript();
    if (!boolKeyToSetInFlowchart.empty())
        flowchart->SetBoolean(boolKeyToSetInFlowchart, true);
    for (const Handle<SceneObject>& child : Object().Children())
        child->SetActive(false);
    if (TryResume())
        return;
    rules.DelayConditions.Monitor(*conditionService)
        .Subscribe([this] { StartListeningForStartConditions(); })
        .AddTo(watching);
}

void TutorialStartController::LoadScript()
{
    flowchart->AddMethod("OnComplete", [this](const ScriptStatement&, FlowCommand&) { OnComplete(); });
    flowchart->AddMethod("SetAllFlags", [this](const ScriptStatement&, FlowCommand&) { SetAllFlags(); });
    flowchart->AddMethod("SetCurrentTutorialStep", [this](const ScriptStatement& line, FlowCommand& caller) {
        ftueController->SetCurrentTutorialStep(line.Arguments.at(1), caller.Next());
    });
    flowchart->AddMethod("StopUntilNextStart",
                         [this](const ScriptStatement&, FlowCommand&) { StopUntilNextStart(); });
    flowchart->AddMethod("CheckTutorialComplete", [this](const ScriptStatement& line, FlowCommand&) {
        flowchart->SetBoolean(line.Arguments.at(2),
                              ftueController->CheckTutorialComplete(line.Arguments.at(1)));
    });

    const DialogueScript written = DialogueScript::Load(script);
    rules = TutorialRules::Read(written);
    const auto context = std::make_shared<TutorialContext>(TutorialContext{this, ftueController, {}, {}});
    flowchart->Load(written, [&](const ScriptStatement& line) { return MakeTutorialCommand(line, context); });
}

bool TutorialStartController::TryResume()
{
    const std::string& checkpoint = gameModel->TutorialCheckpoint;
    if (!checkpoint.starts_with(Name() + ",") || DisableConditionsHold())
        return false;
    const auto parts = Split(checkpoint, ',');
    const std::optional<int> index = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!index || !flowchart->HasPosition(std::string(parts[1]), *index)) {
        // An update may have changed the script. Starting over is better than never opening what it opens.
        QelLogger::GetLogger<TutorialStartController>().Warning("Cannot resume from [{0}].", checkpoint);
        return false;
    }
    ContinueTutorial(std::string(parts[1]), *index);
    return true;
}

void TutorialStartController::ContinueTutorial(const std::string& blockName, int commandIndex)
{
    if (ftueController)
        ftueController->WaitForCanResume(this)
            .Subscribe([this, blockName, commandIndex] {
                MessageBroker::Default()->Publish(TutorialResumedEvent{Name()});
                flowchart->ExecuteBlock(blockName, commandIndex);
            })
            .AddTo(watching);
}

bool TutorialStartController::DisableConditionsHold() const
{
    const ConditionList& conditions = rules.DisableConditions.Conditions;
    return !conditions.empty() && conditionService->CheckConditions(conditions);
}

void TutorialStartController::StartListeningForStartConditions()
{
    if (DisableConditionsHold()) {
        SetActive(false);
        if (rules.CompleteOnDisable && !IsCompleted()) {
            RecordCompletion();
            SetAllFlags();
        }
        return;
    }
    if (!rules.DisableConditions.Conditions.empty())
        rules.DisableConditions.Monitor(*conditionService)
            .Subscribe([this] { DisableTutorial(); })
            .AddTo(watching);
    if (wasDisabled || !ftueController)
        return;
    rules.StartConditions.Monitor(*conditionService)
        .Subscribe([this] { ftueController->EnqueueTutorial(this); })
        .AddTo(watching);
}

void TutorialStartController::BeginTutorial()
{
    Publish(Status::Start, 0);
    for (const auto& other : Object().Parent()->GetAllInChildren<TutorialStartController>())
        if (std::ranges::count(rules.TutorialsToDisableOnThisStarting, other->Name()) > 0 &&
            !other->IsCompleted())
            other->OnComplete();
    watching.Clear();
    flowchart->SendMessage("Begin");
}

void TutorialStartController::OnConditionStep(const FlowCommand& command)
{
    if (rules.SavePartialProgress)
        gameModel->TutorialCheckpoint =
            Format("{0},{1},{2}", Name(), command.BlockName(), command.Index() + 1);
}

void TutorialStartController::DisableTutorial()
{
    watching.Clear();
    navService->EndTracking();
    SetActive(false);
    SetAllFlags();
    if (ftueController)
        ftueController->TryDequeueTutorial(this);
    wasDisabled = true;
    Publish(Status::Disabled, flowchart->FirstBlockLength());
    if (rules.CompleteOnDisable && !IsCompleted())
        OnComplete();
}

void TutorialStartController::OnComplete()
{
    watching.Clear();
    RecordCompletion();
    if (!wasDisabled)
        Publish(Status::Complete, Require<Flowchart>()->FirstBlockLength());
    if (ftueController)
        ftueController->CompleteTutorial(this);
    SetActive(false);
}

void TutorialStartController::StopUntilNextStart()
{
    watching.Clear();
    navService->EndTracking();
    Publish(Status::Disabled, flowchart->FirstBlockLength());
    if (ftueController) {
        ftueController->DeactivateDialogs();
        ftueController->CompleteTutorial(this);
    }
    SetActive(false);
}

void TutorialStartController::RecordCompletion()
{
    if (!IsCompleted())
        gameModel->CompletedTutorials.Add(Name());
}

bool TutorialStartController::IsCompleted() const
{
    return gameModel->CompletedTutorials.Contains(Name());
}

void TutorialStartController::SetAllFlags()
{
    for (const FlagKeyValueItem& flag : rules.FlagsInTutorial)
        gameModel->Flags.Set(flag.Key, flag.Value);
}

void TutorialStartController::SetBoolKeyInFlowchart(const std::string& name, bool value)
{
    if (flowchart)
        flowchart->SetBoolean(name, value);
}

void TutorialStartController::Publish(Status status, int step) const
{
    MessageBroker::Default()->Publish(TutorialEvent{.Status = status, .TutorialId = Name(), .Step = step});
}

} // namespace Tovrik
