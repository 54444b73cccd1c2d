#include "core/logging/QelLogger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "guidance/TutorialTarget.h"
#include "guidance/tutorials/TutorialCommands.h"
#include "guidance/tutorials/TutorialViews.h"
#include "model/guidance/GuidanceEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

namespace Tovrik {
namespace {

constexpr double RETRY_SECONDS = 1;

Handle<ScrollView> ListAround(const SceneObject& object)
{
    return object.Parent() ? object.Parent()->GetInParents<ScrollView>() : nullptr;
}

// The player cannot scroll to a highlighted target, so the list must bring it into view.
void HoldInView(ScrollView& list, const SceneObject& object)
{
    const Rect view = list.Viewport()->WorldRect();
    const Rect wanted = object.WorldRect();
    const float hiddenBelow = std::max(view.Bottom() - wanted.Bottom(), 0.0f);
    const float hiddenAbove = std::max(wanted.Top() - view.Top(), 0.0f);
    list.StopMovement();
    list.SetOffset(list.Offset() + Vector2{0, hiddenBelow - hiddenAbove});
    list.SetVertical(false);
}

} // namespace

ScriptTarget::ScriptTarget(const ScriptStatement& line)
    : Id(line.Main("Object")), Child(static_cast<int>(line.Number("Child", -1)))
{}

Handle<SceneObject> ScriptTarget::Find(bool showError) const
{
    const Handle<SceneObject> object = TutorialTarget::Get(Id, showError);
    return object && Child >= 0 ? object->Children().at(Child) : object;
}

TovrikHighlight::TovrikHighlight(const ScriptStatement& line, TutorialContextPtr context)
    : context(std::move(context)), target(line), isHighlight(line.Flag("IsHighlight", true)),
      scaleTargetFactor(static_cast<float>(line.Number("ScaleTargetFactor", 1))),
      dirtyText(line.Flag("DirtyText", false)), useUIFocusView(line.Flag("UseUIFocusView", true)),
      arrowPosition(line.Choice("ArrowPosition", Arrow::None, {"None", "Top", "Right", "Bottom", "Left"}))
{
    if (scaleTargetFactor <= 0)
        line.Fail("ScaleTargetFactor must be above 0");
}

void TovrikHighlight::Enter()
{
    const auto known =
        isHighlight ? decltype(context->Highlights)::node_type() : context->Highlights.extract(target.Id);
    const Handle<SceneObject> object = known ? known.mapped().Target : target.Find();
    if (known)
        Unhighlight(known.mapped());
    else if (!object)
        return OnMissingTarget();
    else if (isHighlight)
        Highlight(*object);
    else
        Unhighlight({object, ListAround(*object)});

    if (const Handle<Label> label = dirtyText && object ? object->Get<Label>() : nullptr)
        label->SetText(label->Text() + " ");
    Continue();
}

void TovrikHighlight::Highlight(SceneObject& object)
{
    const Handle<ScrollView> list = ListAround(object);
    context->Highlights[target.Id] = {object, list};
    context->LastHighlight = target.Id;
    object.SetScale(object.Scale() * scaleTargetFactor);
    if (list)
        HoldInView(*list, object);
    if (arrowPosition != Arrow::None)
        ShowArrow(object);
    if (useUIFocusView)
        MessageBroker::Default()->Publish(UIFocusViewEvent{true, object});
}

void TovrikHighlight::Unhighlight(const TutorialContext::Highlighted& highlighted)
{
    if (highlighted.Target) {
        TutorialArrowPresenter::DestroyAllBelow(*highlighted.Target);
        highlighted.Target->SetScale(highlighted.Target->Scale() / scaleTargetFactor);
    }
    if (useUIFocusView)
        MessageBroker::Default()->Publish(UIFocusViewEvent{});
    if (highlighted.LockedList)
        highlighted.LockedList->SetVertical(true);
}

void TovrikHighlight::ShowArrow(SceneObject& object) const
{
    static constexpr std::pair<Vector2, const char*> SIDES[] = {
        {{0.5f, 1}, "Top"}, {{1, 0.5f}, "Right"}, {{0.5f, 0}, "Bottom"}, {{0, 0.5f}, "Left"}};
    const auto& [anchor, trigger] = SIDES[static_cast<int>(arrowPosition) - 1];

    const auto arrow =
        Template::Require(TutorialArrowPresenter::TEMPLATE_PATH).Instantiate<TutorialArrowPresenter>(object);
    SceneObject& root = arrow->Object();
    root.SetScale(1 / scaleTargetFactor);
    root.SetAnchors(anchor, anchor);
    root.SetAnchoredPosition({});
    // Above the dimming, and above the modal that its target may be in.
    root.SetSortingOrder(std::max(root.SortingOrder(), object.SortingOrder() + 1));
    arrow->Setup(trigger);
}

void TovrikHighlight::OnMissingTarget()
{
    const QelLogger& logger = QelLogger::GetLogger<TovrikHighlight>();
    const std::string missing = Format("Unable to find TutorialTarget [{0}] for tutorial [{1}], step [{2}].",
                                       target.Id, Chart().Object().Name(), Index());
    if (!std::exchange(failedOnce, true)) {
        logger.Warning("{0}  Retrying in 1 second.", missing);
        Scheduler::After(TimeSpan::FromSeconds(RETRY_SECONDS), [this] { Enter(); }).AddTo(Running());
        return;
    }
    logger.Error("{0}  Giving up.", missing);
    if (!isHighlight)
        Unhighlight({});
    Continue();
}

} // namespace Tovrik
