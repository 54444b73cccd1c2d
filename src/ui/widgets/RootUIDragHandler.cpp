#include "ui/widgets/RootUIDragHandler.h"

#include "engine/ObjectTweens.h"
#include "engine/Screen.h"
#include "model/GameModel.h"
#include "model/ui/UiEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

constexpr float ASPECT_TOLERANCE = 0.01f;
constexpr float ANCHOR_TOLERANCE = 1e-6f;
/// Each drag event moves the anchor by this much for each unit that the finger is from where it started.
constexpr float ANCHOR_PER_UNIT = 0.001f;
constexpr float SNAP_SEC = 0.3f;

} // namespace

void RootUIDragHandler::OnCreated()
{
    const float aspect = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    const auto match = std::ranges::find_if(*aspectRatioToAnchorPosition, [aspect](Vector2 entry) {
        return std::abs(entry.X - aspect) < ASPECT_TOLERANCE;
    });
    if (match != aspectRatioToAnchorPosition->end())
        maxAnchorPosition = match->Y;
    if (minAnchorPosition < 0)
        minAnchorPosition = Top();
    else
        SetTop(minAnchorPosition);

    innerScroll->SetEnabled(false);
    Listen(Object());
    if (&innerScroll->Object() != &Object())
        Listen(innerScroll->Object());

    const auto& broker = MessageBroker::Default();
    atMax.Subscribe([broker](bool maxed) { broker->Publish(MaxScrollEvent{maxed}); }).AddTo(Lifetime());
    broker->Receive<MaxScrollEvent>()
        .Where([this](const MaxScrollEvent& event) { return event.Maxed && !atMax.Value() && MayMove(); })
        .Subscribe([this] {
            autoScrollTweener.Kill();
            SetTop(maxAnchorPosition);
        })
        .AddTo(Lifetime());
}

void RootUIDragHandler::Listen(SceneObject& object)
{
    object.DragBegan().Subscribe([this](const PointerEvent& event) { OnBeginDrag(event); }).AddTo(Lifetime());
    object.Dragged().Subscribe([this](const PointerEvent& event) { OnDrag(event); }).AddTo(Lifetime());
    object.DragEnded().Subscribe([this](const PointerEvent& event) { OnEndDrag(event); }).AddTo(Lifetime());
    object.WheelTurned().Subscribe([this](const PointerEvent& event) { OnWheel(event); }).AddTo(Lifetime());
}

void RootUIDragHandler::Update()
{
    atMax.Set(std::abs(Top() - maxAnchorPosition) < ANCHOR_TOLERANCE);
}

void RootUIDragHandler::OnBeginDrag(const PointerEvent& event)
{
    if (scroll == ScrollSelection::Inner) {
        innerScroll->BeginDrag(event);
        return;
    }
    startDragPosition = outerRect->ToLocal(event.Position);
    autoScrollTweener.Kill();
}

void RootUIDragHandler::OnDrag(const PointerEvent& event)
{
    // The list moves before the route is chosen, or it would never be seen to leave its top.
    if (scroll == ScrollSelection::Inner)
        innerScroll->Drag(event);

    const float upwards = outerRect->ToLocal(event.Position).Y - startDragPosition.Y;
    const ScrollSelection previous = std::exchange(scroll, ChooseRoute(upwards));
    innerScroll->SetEnabled(scroll == ScrollSelection::Inner);
    if ((scroll == ScrollSelection::Inner) != (previous == ScrollSelection::Inner)) {
        if (previous == ScrollSelection::Inner)
            innerScroll->SetVerticalNormalizedPosition(1);
        OnBeginDrag(event);
    } else if (scroll == ScrollSelection::Outer && MayMove()) {
        SetTop(std::min(std::max(Top() + upwards * ANCHOR_PER_UNIT, *minAnchorPosition), *maxAnchorPosition));
    }
}

RootUIDragHandler::ScrollSelection RootUIDragHandler::ChooseRoute(float upwards) const
{
    if (innerScroll->Content()->Height() <= innerScroll->Object().Height() ||
        (Top() < maxAnchorPosition && MayMove()))
        return ScrollSelection::Outer;
    const bool scrolls =
        scroll == ScrollSelection::Inner ? innerScroll->VerticalNormalizedPosition() < 1 : upwards > 0;
    return scrolls ? ScrollSelection::Inner : ScrollSelection::Outer;
}

void RootUIDragHandler::OnEndDrag(const PointerEvent& event)
{
    if (scroll == ScrollSelection::Inner)
        innerScroll->EndDrag(event);
    else if (scroll == ScrollSelection::Outer)
        SnapTo(Top() > minAnchorPosition + (maxAnchorPosition - minAnchorPosition) * 0.5f
                   ? *maxAnchorPosition
                   : *minAnchorPosition);
}

void RootUIDragHandler::OnWheel(const PointerEvent& event)
{
    if (event.Delta.Y == 0 || autoScrollTweener.IsActive())
        return;
    const bool onwards = event.Delta.Y < 0;
    const bool raised = Top() >= maxAnchorPosition || !MayMove();
    const bool listMoves = raised && (onwards || innerScroll->VerticalNormalizedPosition() < 1);
    scroll = listMoves ? ScrollSelection::Inner : ScrollSelection::Outer;
    innerScroll->SetEnabled(listMoves);
    if (!listMoves && raised != onwards && MayMove())
        SnapTo(onwards ? *maxAnchorPosition : *minAnchorPosition);
}

bool RootUIDragHandler::MayMove() const
{
    return gameModel->Flags.ValueOr(TV_BUTTONS_ACTIVE_FLAG) == 1;
}

void RootUIDragHandler::SetTop(float anchor)
{
    outerRect->SetAnchorMax({outerRect->AnchorMax().X, anchor});
}

void RootUIDragHandler::SnapTo(float anchor)
{
    autoScrollTweener = TweenAnchorMax(outerRect, {outerRect->AnchorMax().X, anchor}, SNAP_SEC);
}

void CollapsibleContextPresenter::OnCreated()
{
    SetActive(false);
    MessageBroker::Default()
        ->Receive<MaxScrollEvent>()
        .Subscribe([this](const MaxScrollEvent& event) { OnToggleView(event.Maxed); })
        .AddTo(Lifetime());
}

void CollapsibleContextPresenter::OnToggleView(bool show)
{
    constexpr float SLIDE = 100;
    constexpr float SLIDE_SEC = 0.25f;
    if (!show && !Object().IsActiveSelf())
        return;
    panelTweener.Kill();
    SetActive(true);
    panelTweener = TweenDisplacement(Object(), {0, show ? -SLIDE : 0}, SLIDE_SEC).OnComplete([this, show] {
        SetActive(show);
    });
}

} // namespace Tovrik
