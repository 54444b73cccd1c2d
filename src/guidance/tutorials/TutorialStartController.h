#pragma once

#include "engine/dialogue/Flowchart.h"
#include "guidance/tutorials/TutorialRules.h"
#include "model/guidance/GuidanceEvents.h"

namespace Tovrik {

/// One tutorial, named after its object. It watches the rules of its script, asks the controller above it for
/// a turn, runs the script on the flowchart beside it, and records how far the player has come.
class TutorialStartController final : public Component {
public:
    std::string Name() const { return Object().Name(); }
    /// Read by `Init`.
    const TutorialRules& Rules() const { return rules; }

    /// A second call does nothing. Throws `ScriptError` for a faulty script.
    void Init();
    /// Names a boolean of the flowchart for `Init` to set.
    void InitializeTestWithBoolKey(std::string name) { boolKeyToSetInFlowchart = std::move(name); }
    /// Does nothing before `Init`.
    void SetBoolKeyInFlowchart(const std::string& name, bool value);

    void BeginTutorial();
    /// Saves the place after `command`, to resume from.
    void OnConditionStep(const FlowCommand& command);
    void DisableTutorial();
    void OnComplete();
    /// Ends a tutorial that cannot go on, without completing it, so that the next start offers it again.
    void StopUntilNextStart();
    /// Adds the name to the game's completed tutorials, and nothing more.
    void RecordCompletion();
    bool IsCompleted() const;
    void SetAllFlags();

private:
    void LoadScript();
    bool TryResume();
    void ContinueTutorial(const std::string& blockName, int commandIndex);
    bool DisableConditionsHold() const;
    void StartListeningForStartConditions();
    void Publish(TutorialEvent::EventStatus status, int step) const;

    Setting<std::string> script{this, "script"};
    Injected<GameModel> gameModel{this};
    Injected<IConditionService> conditionService{this};
    Injected<INavigationService> navService{this};

    TutorialRules rules;
    Handle<Flowchart> flowchart;
    Handle<FTUEController> ftueController;
    std::string boolKeyToSetInFlowchart;
    bool wasDisabled = false;
    /// The delay, start and disable conditions, none of which matter once it has begun.
    Tovrik::Lifetime watching;
};

} // namespace Tovrik
