#include "ui/widgets/ScrollListComponents.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Screen.h"
#include "runtime/Scheduler.h"

#include <algorithm>

namespace Tovrik {
namespace {

bool IsMobile()
{
    return Application::PlatformName() == "Android";
}

/// Touching counts, and so does a row that is taller than the view and covers all of it.
bool AreLevel(const Rect& row, const Rect& view)
{
    return row.Bottom() <= view.Top() && row.Top() >= view.Bottom();
}

} // namespace

int RendererExtensions::CountCornersVisibleFrom(const Box& box)
{
    const Rect screen = Screen::Bounds();
    return static_cast<int>(
        std::ranges::count_if(box.WorldCorners(), [&](Vector2 corner) { return screen.Contains(corner); }));
}

bool RendererExtensions::IsFullyVisibleFrom(const Box& box)
{
    return CountCornersVisibleFrom(box) == 4;
}

bool RendererExtensions::IsVisibleFrom(const Box& box)
{
    return CountCornersVisibleFrom(box) > 0;
}

void AutoVisElement::OnScrollRectPositionChanged(Vector2)
{
    if (!lastVisibilityUpdateTime ||
        Clock::Seconds() - *lastVisibilityUpdateTime >= ELEM_VISIBILITY_UPDATE_FREQ_SEC)
        CheckNow();
    else if (!putOffCheck.IsActive())
        putOffCheck = Scheduler::After(TimeSpan::FromSeconds(ELEM_VISIBILITY_UPDATE_FREQ_SEC),
                                       Lifetime().Guard([this] { CheckNow(); }));
}

void AutoVisElement::CheckNow()
{
    putOffCheck.Dispose();
    lastVisibilityUpdateTime = Clock::Seconds();
    UpdateVisibility();
}

void ScrollListAutoVisElement::Start()
{
    const Handle<ScrollView> scroll = Object().GetInParents<ScrollView>();
    if (!viewPortRectTransform)
        viewPortRectTransform = scroll->Viewport();
    scroll->ValueChanged()
        .Subscribe([this](Vector2 position) { OnScrollRectPositionChanged(position); })
        .AddTo(Lifetime());
}

void ScrollListAutoVisElement::UpdateVisibility()
{
    const Rect whole = viewPortRectTransform->WorldRect();
    const Rect view{whole.X + paddingLeft, whole.Y + paddingBottom, whole.Width - paddingLeft - paddingRight,
                    whole.Height - paddingBottom - paddingTop};
    const Rect row = Object().WorldRect();
    contentContainer->SetActive(AreLevel(row, view) && row.Left() <= view.Right() &&
                                row.Right() >= view.Left());
}

void VertScrollListAutoVisElement::ForceRedraw()
{
    if (Object().IsActiveSelf())
        Scheduler::AfterFrames(1, [this] { CheckNow(); }).AddTo(EnabledLifetime());
}

void VertScrollListAutoVisElement::OnEnable()
{
    scrollRect = Object().GetInParents<ScrollView>();
    if (!contentVisibilityContainer || !scrollRect)
        return;
    scrollRect->ValueChanged()
        .Subscribe([this](Vector2 position) { OnScrollRectPositionChanged(position); })
        .AddTo(EnabledLifetime());
    ForceRedraw();
}

void VertScrollListAutoVisElement::UpdateVisibility()
{
    if (contentVisibilityContainer && scrollRect)
        contentVisibilityContainer->SetActive(
            AreLevel(Object().WorldRect(), scrollRect->Viewport()->WorldRect()));
}

void ScrollRectPlatformTweaked::BeginDrag(const PointerEvent& event)
{
    // The view ignores the rest of a drag that it has not begun.
    if (IsMobile())
        ScrollView::BeginDrag(event);
}

void ScrollRectPlatformTweaked::OnCreated()
{
    SetInertia(IsMobile() ? *inertiaMobile : *inertiaStandalone);
    SetScrollSensitivity(Application::PlatformName() == "Windows" ? *sensitivityWindows
                                                                  : *sensitivityNonWindows);
    ScrollView::OnCreated();
}

void ScrollbarInitialSize::LateUpdate()
{
    Object().SetProperty("handleSize", static_cast<double>(*InitialSize));
}

} // namespace Tovrik
