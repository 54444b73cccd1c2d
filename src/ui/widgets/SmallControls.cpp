/*
 * Small behaviours that a template adds to buttons, labels and containers. Some act once at
 * creation or start, others subscribe to input for the lifetime of the component. The pressed look
 * of a button's children is tracked as a state, and its subclasses apply and take back a fixed
 * offset when that state flips.
 */
#include "ui/widgets/SmallControls.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/Device.h"

#include <utility>

namespace Tovrik {

void HyperlinkText::OnCreated()
{
    Object()
        .Clicked()
        .Subscribe([this, text = Require<Label>()](const PointerEvent& click) {
            // `action` is looked up at the tap, so `Setup` may come after creation; until then
            // taps do nothing.
            if (action && text->LinkAt(click.Position))
                action();
        })
        .AddTo(Lifetime());
}

void ButtonUrl::OnCreated()
{
    Require<Button>()
        ->Clicked()
        .Where([this] { return !Url->empty(); })
        .Subscribe([this] { Device::OpenUrl(*Url); })
        .AddTo(Lifetime());
}

void MaximizeAnchors::Start()
{
    Object().SetAnchors({0, 0}, {1, 1});
    Object().SetOffsets({}, {});
}

void DestroyOnCreate::OnCreated()
{
    DestroyChildrenImmediate(Object());
}

void DisableOnCreate::OnCreated()
{
    for (const Handle<SceneObject>& child : Object().Children())
        child->SetActive(false);
}

void InvisibleGraphic::OnCreated()
{
    Graphic::OnCreated();
    Object().SetBlocksInput(true);
}

void ChildrenOnButtonDown::Start()
{
    // The list is taken once; children added later do not react to presses.
    children = Object().Children();
    const Handle<Selectable> button = Require<Selectable>();
    const auto hold = [this](bool down) {
        pointerDown = down;
        Show(down);
    };
    // Usability counts only for the press. A release lets go even if the button was switched off
    // meanwhile.
    button->PointerDown().Subscribe([=] { hold(button->IsUsable()); }).AddTo(Lifetime());
    button->PointerUp().Subscribe([=] { hold(false); }).AddTo(Lifetime());
}

void ChildrenOnButtonDown::OnDisable()
{
    // The release may not arrive while disabled, so the children are put back here.
    pointerDown = false;
    Show(false);
}

void ChildrenOnButtonDown::Update()
{
    // Sliding off the button lifts the children, and sliding back presses them again.
    if (pointerDown)
        Show(Object().WorldRect().Contains(Input::PointerPosition()));
}

void ChildrenOnButtonDown::Show(bool down)
{
    // `Press` adds or subtracts relative to the current value, so repeating the same state would
    // shift the children further each frame.
    if (std::exchange(shownDown, down) == down)
        return;
    for (const Handle<SceneObject>& child : children)
        if (child)
            Press(*child, down);
}

void ScaleChildrenOnButtonDown::Press(SceneObject& child, bool down)
{
    child.SetScale(child.Scale() + (down ? -*adjustment : *adjustment));
}

void MoveChildrenOnButtonDown::Press(SceneObject& child, bool down)
{
    child.SetDisplacement(child.Displacement() + (down ? *adjustment : -*adjustment));
}

void AnimationEvent::LateUpdate()
{
    constexpr std::string_view MARK = "animationEvent";
    const auto name = Object().Property(MARK).As<std::string>();
    if (name.empty())
        return;
    // Cleared before the relay, so the same mark can be noticed again and one set by a subscriber
    // is not wiped.
    Object().SetProperty(MARK, "");
    OnEvent(name);
}

} // namespace Tovrik
