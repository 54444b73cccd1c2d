/*
 * Reduces the item's interactable flag, the groups above it and the pointer to one selection
 * state, kept in the component and mirrored to the item's pressed and disabled. After creation the
 * state changes in RefreshState alone, which runs on pointer events, on enabling and disabling,
 * and in LateUpdate, and does nothing more when the state is the same. Clicks do not depend on the
 * stored state: usability is asked afresh when one arrives.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/qt/ControlItems.h"

namespace Tovrik {
namespace {

SelectableItem& Item(const Selectable& control)
{
    return RequireItem<SelectableItem>(control);
}

} // namespace

bool Selectable::Interactable() const
{
    return Item(*this).interactable();
}

void Selectable::SetInteractable(bool interactable)
{
    Assign(Item(*this), "interactable", interactable);
}

bool Selectable::IsUsable() const
{
    return Interactable() && IsEnabled() && Object().IsGroupInteractable();
}

Handle<Graphic> Selectable::TargetGraphic() const
{
    if (QQuickItem* named = Item(*this).targetGraphic())
        return ObjectOf(named).Get<Graphic>();
    return Object().GetInChildren<Graphic>();
}

void Selectable::OnCreated()
{
    // A derived class is not ready for `OnStateChanged` yet; it reads the first state itself.
    state = IsUsable() ? SelectionState::Normal : SelectionState::Disabled;
    Item(*this).set_disabled(state == SelectionState::Disabled);
    Follow(*this, Item(*this), &SelectableItem::interactableChanged,
           [this] { RefreshState(!Object().IsActive()); });
    // The state was set by hand above, so this finds no change and calls no OnStateChanged. What
    // it adds is the start of listening, if that is allowed yet.
    RefreshState(true);
}

void Selectable::OnEnable()
{
    RefreshState(true);
    // RefreshState is silent when the state is unchanged, so the hook is called here for the
    // appearance itself.
    OnStateChanged(state, true);
}

void Selectable::OnDisable()
{
    // Otherwise a control hidden under a finger would come back pressed.
    held = false;
    RefreshState(true);
}

void Selectable::LateUpdate()
{
    // Groups above it do not announce their changes.
    RefreshState(false);
}

void Selectable::Listen()
{
    const auto hold = [this](bool down) {
        held = down;
        RefreshState(false);
    };
    PointerDown().Subscribe([hold] { hold(true); }).AddTo(Lifetime());
    PointerUp().Subscribe([hold] { hold(false); }).AddTo(Lifetime());
    PointerClicked()
        .Subscribe([this] {
            if (IsUsable() && Object().IsActive())
                OnClicked();
        })
        .AddTo(Lifetime());
}

void Selectable::RefreshState(bool instant)
{
    // The flag is never cleared, so Listen subscribes once, and a control that later stops being
    // interactable goes on listening.
    if (!listening && (ListensWhileDisabled() || Interactable())) {
        listening = true;
        Listen();
    }
    // Disabled outranks a held pointer, but held is kept: if the control becomes usable again
    // before the release, it shows Pressed.
    const SelectionState now = !IsUsable() ? SelectionState::Disabled
                               : held      ? SelectionState::Pressed
                                           : SelectionState::Normal;
    if (std::exchange(state, now) == now)
        return;
    Item(*this).set_pressed(now == SelectionState::Pressed);
    Item(*this).set_disabled(now == SelectionState::Disabled);
    OnStateChanged(now, instant);
}

void Button::Click()
{
    if (IsUsable() && Object().IsActive())
        OnClicked();
}

} // namespace Tovrik
