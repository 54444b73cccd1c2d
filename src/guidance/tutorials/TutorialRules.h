#pragma once

#include "engine/dialogue/DialogueScript.h"
#include "guidance/tutorials/FTUEController.h"
#include "progression/IConditionService.h"

namespace Tovrik {

/// The conditions on a line of a script, each written `Kind:id:threshold` with the parts that it needs, and
/// how they fire together.
struct ScriptConditions {
    static ScriptConditions Read(const ScriptStatement& line, const std::string& activationField);

    Observable<Unit> Monitor(IConditionService& service) const { return service.Monitor(Conditions, Type); }

    ConditionList Conditions;
    ConditionActivationType Type = ConditionActivationType::Standard;
};

/// When a tutorial runs: the lines of its script that stand before the first block.
struct TutorialRules {
    static TutorialRules Read(const DialogueScript& script);

    /// Whether its condition steps save a checkpoint to resume from.
    bool SavePartialProgress = true;
    /// They must fire before the other two lists are watched at all.
    ScriptConditions DelayConditions;
    ScriptConditions StartConditions;
    /// If they fire before it begins, it is dropped.
    ScriptConditions DisableConditions;
    bool CompleteOnDisable = false;
    /// The windows (by `WindowName`) and modals over which it may start.
    std::vector<std::string> FTUEModalExceptionList;
    std::vector<std::string> TutorialsToDisableOnThisStarting;
    /// Written when it is dropped, in place of those that its script would have set.
    std::vector<FlagKeyValueItem> FlagsInTutorial;
};

} // namespace Tovrik
