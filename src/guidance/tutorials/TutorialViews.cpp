/*
 * Keeps a dimmed screen open around one object by moving four tints and a frame to its world
 * rectangle. Focus comes from a message or a direct call, and the late update decides whether the
 * tints show and where they stand. A separate helper removes tagged arrows from an object tree.
 */
#include "guidance/tutorials/TutorialViews.h"

#include "engine/Screen.h"
#include "model/guidance/GuidanceEvents.h"
#include "runtime/MessageBroker.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

void UIFocusView::OnCreated()
{
    MessageBroker::Default()
        ->Receive<UIFocusViewEvent>()
        .Subscribe([this](const UIFocusViewEvent& event) { event.Enable ? SetFocus(event.Bounds) : Clear(); })
        .AddTo(Lifetime());
    Clear();
}

void UIFocusView::SetFocus(Handle<SceneObject> object)
{
    trackedObject = std::move(object);
    SetActive(true);
    // Places the tints at once, so they don't show first around the previous object.
    LateUpdate();
}

void UIFocusView::Clear()
{
    trackedObject = {};
    SetActive(false);
}

void UIFocusView::LateUpdate()
{
    go_Tints->SetActive(IsInReach());
    if (!go_Tints->IsActiveSelf())
        return;
    const Rect hole = trackedObject->WorldRect();
    const float middle = hole.Center().X;
    Trans_TopTint->SetWidth(hole.Width);
    Trans_TopTint->SetPosition({middle, hole.Top()});
    Trans_BottomTint->SetWidth(hole.Width);
    Trans_BottomTint->SetPosition({middle, hole.Bottom()});
    // A hole 200 wide centred on x 300 puts the left tint at 200 and the right one at 400.
    Trans_LeftTint->SetPosition({hole.Left(), 0});
    Trans_RightTint->SetPosition({hole.Right(), 0});
    trans_Frame->SetSize(hole.Size());
    trans_Frame->SetPosition(hole.Center());
}

bool UIFocusView::IsInReach() const
{
    if (!trackedObject || !trackedObject->IsActive())
        return false;
    // Sorting order 0 counts as beneath an open window. Below, only the centre must be on screen,
    // so a partly visible object qualifies.
    const bool isUnderWindow = navigationService->WindowOpen() && trackedObject->SortingOrder() == 0;
    return !isUnderWindow && Screen::Bounds().Contains(trackedObject->WorldRect().Center());
}

void TutorialArrowPresenter::DestroyAllBelow(SceneObject& object)
{
    // Hidden ones too: a pooled view would bring its arrow back.
    for (const auto& arrow : object.GetAllInChildren<TutorialArrowPresenter>())
        if (arrow->Object().Tag() == TAG)
            arrow->Object().Destroy();
}

} // namespace Tovrik
