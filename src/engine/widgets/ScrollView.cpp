/*
 * Scrolls a content object by changing its displacement, driven by drags, the wheel, normalized
 * positions or its own momentum. These share an offset that is 0 at the top left and Range at the
 * far end; it is read back from the content's position each time. During a drag the pointer events
 * move the content and LateUpdate only measures its speed; otherwise LateUpdate lets Glide carry
 * it on. Report comes last there, since the measurement needs the offset of the frame before.
 * `velocity` follows the content's movement, so it is converted by OFFSET_PER_MOVE wherever it
 * meets an offset.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Clock.h"
#include "engine/widgets/qt/ControlItems.h"

namespace Tovrik {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float GLIDE_RATE = 0.135f;
// In units per second. Exponential decay alone would never reach zero.
constexpr float SLOWEST_GLIDE = 4;
/// How quickly the measured speed follows the finger, and how stiff the spring at an end is; per second.
constexpr float VELOCITY_RESPONSE = 15;
constexpr float SPRING = 16;
// The share of the finger's way that content follows just past an end; it falls further out.
constexpr float RUBBER = 0.55f;
constexpr float AT_REST = 0.05f;

ScrollViewItem& Item(const ScrollView& view)
{
    return RequireItem<ScrollViewItem>(view);
}

/// The enabled view that this one lies in, if any.
Handle<ScrollView> OuterView(const ScrollView& view)
{
    const Handle<SceneObject> parent = view.Object().Parent();
    const Handle<ScrollView> outer = parent ? parent->GetInParents<ScrollView>() : nullptr;
    return outer && outer->IsEnabled() ? outer : nullptr;
}

/// Offsets grow rightwards and downwards, as the content moves left and up.
constexpr Vector2 OFFSET_PER_MOVE{-1, 1};

// Signed distance past the nearer end: with a range of 100, -20 gives -20, 50 gives 0 and 130
// gives 30.
float Overshoot(float offset, float range)
{
    return offset - std::clamp(offset, 0.0f, range);
}

/// Where the content is shown when a finger would have it at `offset`: past an end it follows less and less.
float Resist(float offset, float range, float viewLength, bool elastic)
{
    const float past = Overshoot(offset, range);
    // The result approaches the view's length but never reaches it: in a view of 200, a finger 100
    // past the end shows about 43. Without elasticity it is 0, which holds the content at the end.
    const float given =
        elastic && viewLength > 0 ? past * RUBBER / (std::abs(past) * RUBBER / viewLength + 1) : 0;
    return offset - past + given;
}

/// The reverse, for a finger that catches content which is still past an end.
float Unresist(float shown, float range, float viewLength)
{
    const float given = Overshoot(shown, range);
    // Solves the formula of Resist for the finger: 43 shown in a view of 200 leads back to about
    // 100. From a full view length on there is no solution, so the value is returned as it is.
    return std::abs(given) < viewLength
               ? shown - given + given / (RUBBER * (1 - std::abs(given) / viewLength))
               : shown;
}

/// Moves one axis on by itself.
void Coast(float& offset, float& speed, float range, float seconds, bool elastic)
{
    const float past = Overshoot(offset, range);
    if (past != 0 && elastic) {
        // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
        const float drift = (speed + SPRING * past) * seconds;
        const float decay = std::exp(-SPRING * seconds);
        const float left = (past + drift) * decay;
        // Settles exactly on the end once the spring would cross it, or when both the distance
        // left and the speed are small. Otherwise it would creep towards the end for ever.
        const bool home =
            left * past <= 0 || (std::abs(left) < 4 * AT_REST && std::abs(speed) < 4 * SLOWEST_GLIDE);
        offset = std::clamp(offset, 0.0f, range) + (home ? 0 : left);
        speed = home ? 0 : (speed - SPRING * drift) * decay;
        return;
    }
    // Taking the power of the time makes the loss of speed independent of the frame rate: 1000
    // becomes 135 after one second, however it is divided.
    speed *= std::pow(GLIDE_RATE, seconds);
    if (std::abs(speed) < SLOWEST_GLIDE)
        speed = 0;
    offset += speed * seconds;
    // Elastic content may run past the end here; the spring above takes over on the next call.
    if (!elastic && Overshoot(offset, range) != 0) {
        offset = std::clamp(offset, 0.0f, range);
        speed = 0;
    }
}

} // namespace

Vector2 ScrollView::NormalizedPosition() const
{
    const Vector2 offset = Offset();
    const Vector2 range = Range();
    const auto share = [](float part, float whole) {
        // Rounding in the content's position must not keep an end from reading as exactly 0 or 1.
        return whole <= 0 || std::abs(part) < AT_REST ? 0
               : std::abs(part - whole) < AT_REST     ? 1
                                                      : part / whole;
    };
    // Vertically 1 is the top and 0 the bottom. Content that fits the view reads as 0 across and 1
    // upright.
    return {share(offset.X, range.X), 1 - share(offset.Y, range.Y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    SetHorizontalNormalizedPosition(position.X);
    SetVerticalNormalizedPosition(position.Y);
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    // Pending layout would leave old sizes in Range and Offset, so it is settled first. The speed
    // is cleared so that no glide carries the content away from the new position.
    Object().RebuildLayout();
    velocity.Y = 0;
    SetOffset({Offset().X, (1 - position) * Range().Y});
}

void ScrollView::SetHorizontalNormalizedPosition(float position)
{
    Object().RebuildLayout();
    velocity.X = 0;
    SetOffset({position * Range().X, Offset().Y});
}

Vector2 ScrollView::Offset() const
{
    if (!content)
        return {};
    // From the pivot to the top left corner, with Y upwards: a centred pivot in a size of 100 by
    // 40 gives (-50, 20). Comparing corners makes the offset independent of both pivots.
    const auto topLeft = [](const SceneObject& object) {
        return (Vector2{0, 1} - object.Pivot()) * object.Size();
    };
    return (content->LocalPosition() + topLeft(*content) - topLeft(Object())) * OFFSET_PER_MOVE;
}

void ScrollView::SetOffset(Vector2 offset)
{
    const Vector2 change = offset - Offset();
    const Vector2 move = Vector2{scrollsX ? change.X : 0, scrollsY ? change.Y : 0} * OFFSET_PER_MOVE;
    // Adds to the displacement already there instead of replacing it. The sum is not finite if
    // either part is not, so one test keeps NaN and infinity out of the position.
    if (content && move != Vector2{} && std::isfinite(move.X + move.Y))
        content->SetDisplacement(content->Displacement() + move);
}

bool ScrollView::Vertical() const
{
    return Item(*this).vertical();
}

void ScrollView::SetVertical(bool scrolls)
{
    // Never goes back to false: switching the axis off later stops drags and the wheel, but
    // SetOffset can still move it from code.
    scrollsY |= scrolls;
    Item(*this).set_vertical(scrolls);
}

bool ScrollView::Horizontal() const
{
    return Item(*this).horizontal();
}

void ScrollView::SetHorizontal(bool scrolls)
{
    scrollsX |= scrolls;
    Item(*this).set_horizontal(scrolls);
}

void ScrollView::SetInertia(bool glides)
{
    Item(*this).set_inertia(glides);
}

void ScrollView::SetScrollSensitivity(float factor)
{
    Item(*this).set_sensitivity(factor);
}

void ScrollView::BeginDrag(const PointerEvent& event)
{
    const Vector2 range = Range();
    dragging = true;
    velocity = {};
    lastOffset = Offset();
    dragStartPointer = Object().ToLocal(event.Position);
    // Starts from where the finger would have to be to show the present offset, so content caught
    // while past an end does not jump.
    dragStartOffset = {Unresist(lastOffset.X, range.X, Object().Width()),
                       Unresist(lastOffset.Y, range.Y, Object().Height())};
}

void ScrollView::Drag(const PointerEvent& event)
{
    if (!dragging)
        return;
    // Worked out from the start of the drag rather than from the last event, so resistance applies
    // to the whole distance and coming back retraces the same way.
    const Vector2 wanted =
        dragStartOffset + (Object().ToLocal(event.Position) - dragStartPointer) * OFFSET_PER_MOVE;
    const Vector2 range = Range();
    const bool elastic = Item(*this).elastic();
    SetOffset({Horizontal() ? Resist(wanted.X, range.X, Object().Width(), elastic) : Offset().X,
               Vertical() ? Resist(wanted.Y, range.Y, Object().Height(), elastic) : Offset().Y});
}

void ScrollView::EndDrag(const PointerEvent&)
{
    // A drag that was handed over or cut short by disabling is not reported as ended.
    if (!std::exchange(dragging, false))
        return;
    // Even without inertia, content past an end still springs back, because Glide also acts on an
    // overshoot.
    if (!Item(*this).inertia())
        velocity = {};
    dragEnded.OnNext();
}

void ScrollView::OnCreated()
{
    if (QQuickItem* named = Item(*this).content())
        content = ObjectOf(named);
    else if (const auto children = Object().Children(); !children.empty())
        content = children.front();
    // It must be a direct child, because Offset relates its local position to this object.
    if (!content || content->Parent() != Handle(Object()))
        throw SceneError("The scroll view [" + Object().Path() + "] needs a child as its content");
    scrollsX = Horizontal();
    scrollsY = Vertical();
    // With the pivot at the top, and at the left if it scrolls sideways, content that changes size
    // keeps its starting edge.
    content->SetPivot({Horizontal() ? 0 : 0.5f, 1});
    Object().SetBlocksInput(true);
}

void ScrollView::OnEnable()
{
    const auto on = [this](const Observable<PointerEvent>& events,
                           std::function<void(const PointerEvent&)> action) {
        events.Subscribe(std::move(action)).AddTo(EnabledLifetime());
    };
    // After a handover `dragging` stays false, so Drag and EndDrag ignore whatever still arrives
    // here.
    on(Object().DragBegan(), [this](const PointerEvent& event) {
        if (!HandOverCrossDrag(event))
            BeginDrag(event);
    });
    on(Object().Dragged(), [this](const PointerEvent& event) { Drag(event); });
    on(Object().DragEnded(), [this](const PointerEvent& event) { EndDrag(event); });
    on(Object().WheelTurned(), [this](const PointerEvent& event) { TurnWheel(event.Delta); });
    // Listens to all presses, since one on a child of the view must stop a glide too.
    on(Input::PointerPressed(), [this](const PointerEvent& event) {
        if (event.Hit && event.Hit->IsWithin(Object()))
            StopMovement();
    });
}

void ScrollView::OnDisable()
{
    dragging = false;
    velocity = {};
}

void ScrollView::LateUpdate()
{
    const float seconds = Clock::DeltaSeconds();
    // With no time passed there is nothing to glide, and the speed below would be divided by zero.
    if (!content || seconds <= 0)
        return;
    if (dragging) {
        const Vector2 measured = (Offset() - lastOffset) * OFFSET_PER_MOVE / seconds;
        // Smooths out jitter between frames: at 60 frames a second the speed moves a quarter of
        // the way to the measured one. The limit of 1 keeps long frames from overshooting it.
        velocity = Lerp(velocity, measured, std::min(seconds * VELOCITY_RESPONSE, 1.0f));
    } else {
        Glide(seconds);
    }
    Report();
}

Vector2 ScrollView::Range() const
{
    const Vector2 spare = content ? content->Size() - Object().Size() : Vector2{};
    return {std::max(spare.X, 0.0f), std::max(spare.Y, 0.0f)};
}

/// A drag across this view's axis is for the view around it, if there is one.
bool ScrollView::HandOverCrossDrag(const PointerEvent& event)
{
    const Vector2 way = event.Position - event.PressPosition;
    const auto takes = [sideways = std::abs(way.X) > std::abs(way.Y)](const ScrollView& view) {
        return sideways ? view.Horizontal() : view.Vertical();
    };
    const Handle<ScrollView> outer = OuterView(*this);
    // The drag stays here if this view scrolls that way or the outer one does not. An exact
    // diagonal counts as upright.
    if (takes(*this) || !outer || !takes(*outer))
        return false;
    Input::HandOverDrag(outer->Object());
    return true;
}

void ScrollView::TurnWheel(Vector2 distance)
{
    // Most wheels only turn one way, which a sideways list takes as its own unless it is in an upright one.
    if (const Handle<ScrollView> outer = OuterView(*this);
        outer && outer->Vertical() && !Vertical() && distance.X == 0)
        return outer->TurnWheel(distance);
    if (!Vertical())
        distance = {distance.X + distance.Y, 0};
    const Vector2 wanted = Offset() - distance * Item(*this).sensitivity();
    const Vector2 range = Range();
    // Ends any glide first, which would otherwise carry on from the new place. The wheel stops at
    // the ends even in an elastic view.
    StopMovement();
    SetOffset({Horizontal() ? std::clamp(wanted.X, 0.0f, range.X) : Offset().X,
               Vertical() ? std::clamp(wanted.Y, 0.0f, range.Y) : Offset().Y});
}

void ScrollView::Glide(float seconds)
{
    Vector2 offset = Offset();
    Vector2 speed = velocity * OFFSET_PER_MOVE;
    const Vector2 range = Range();
    // At rest within the range there is nothing to do. An overshoot without speed still has to
    // reach the spring.
    if (speed == Vector2{} && Overshoot(offset.X, range.X) == 0 && Overshoot(offset.Y, range.Y) == 0)
        return;
    Coast(offset.X, speed.X, range.X, seconds, Item(*this).elastic());
    Coast(offset.Y, speed.Y, range.Y, seconds, Item(*this).elastic());
    velocity = Vector2{scrollsX ? speed.X : 0, scrollsY ? speed.Y : 0} * OFFSET_PER_MOVE;
    SetOffset(offset);
}

void ScrollView::Report()
{
    const Vector2 offset = Offset();
    const Vector2 range = Range();
    const Vector2 size = Object().Size();
    if (offset == lastOffset && range == lastRange && size == lastSize)
        return;
    // Stored before subscribers are told, so a move that one of them makes is noticed by the next
    // Report.
    lastOffset = offset;
    lastRange = range;
    lastSize = size;

    const Vector2 position = NormalizedPosition();
    // When both axes scroll, the item is told about the upright one.
    const float length = scrollsY ? size.Y : size.X;
    const float hidden = scrollsY ? range.Y : range.X;
    Item(*this).set_progress(std::clamp(scrollsY ? 1 - position.Y : position.X, 0.0f, 1.0f));
    // The part of the content in view: a length of 200 with 600 hidden gives 0.25.
    Item(*this).set_visibleShare(hidden > 0 ? length / (length + hidden) : 1);
    valueChanged.OnNext(position);
}

} // namespace Tovrik
