#pragma once

#include "engine/dialogue/Flowchart.h"

namespace Tovrik {

class FTUEController;
class ScrollView;
class TutorialStartController;

/// What the commands of one tutorial share.
struct TutorialContext {
    struct Highlighted {
        Handle<SceneObject> Target;
        Handle<ScrollView> LockedList;
    };

    Handle<TutorialStartController> Tutorial;
    Handle<FTUEController> Controller;
    /// By target id. The tap that a highlight asks for often takes the id away, as claiming a mission does.
    std::map<std::string, Highlighted> Highlights;
    /// What "{Highlight}" stands for in a condition.
    std::string LastHighlight;
};

using TutorialContextPtr = std::shared_ptr<TutorialContext>;

/// The game's own command for a line of a script; null if there is none of that name. docs/tutorials.md lists
/// them.
std::unique_ptr<FlowCommand> MakeTutorialCommand(const ScriptStatement& line,
                                                 const TutorialContextPtr& context);

/// A tutorial target, or one of its children, as a line of a script names it.
struct ScriptTarget {
    explicit ScriptTarget(const ScriptStatement& line);

    /// Empty if there is none.
    Handle<SceneObject> Find(bool showError = true) const;

    std::string Id;
    int Child;
};

/// Draws the eye to a target, or lets it go again: it scales it, holds its list still, shows an arrow and
/// dims the rest of the screen. A target that is still missing after a second is given up, and the script
/// goes on.
class TovrikHighlight final : public FlowCommand {
public:
    enum class Arrow { None, Top, Right, Bottom, Left };

    TovrikHighlight(const ScriptStatement& line, TutorialContextPtr context);

private:
    void Enter() override;
    void Highlight(SceneObject& object);
    void Unhighlight(const TutorialContext::Highlighted& highlighted);
    void ShowArrow(SceneObject& object) const;
    void OnMissingTarget();

    TutorialContextPtr context;
    ScriptTarget target;
    bool isHighlight;
    float scaleTargetFactor;
    bool dirtyText;
    bool useUIFocusView;
    Arrow arrowPosition;
    bool failedOnce = false;
};

} // namespace Tovrik
