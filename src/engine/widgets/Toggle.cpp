/*
 * Switches toggles on and off and keeps the groups they belong to consistent. A click or a call
 * from code goes to Set, which finds the group, applies its rule and writes the state through
 * Store. The state itself is on the item, so a group learns which toggle is on by asking its
 * members.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/qt/ControlItems.h"

namespace Tovrik {
namespace {

ToggleItem& Item(const Toggle& toggle)
{
    return RequireItem<ToggleItem>(toggle);
}

} // namespace

bool Toggle::IsOn() const
{
    return Item(*this).isOn();
}

Observable<bool> Toggle::Value() const
{
    // The state is read when someone subscribes, not when this method is called.
    return Observable<bool>::Defer(
        [self = Handle<const Toggle>(this)] { return self->ValueChanged().StartWith(self->IsOn()); });
}

void Toggle::SetGroup(Handle<ToggleGroup> replacement)
{
    // Set even when the group is null or unchanged: from here on FindGroup no longer searches, and
    // an explicit lack of a group lasts.
    groupChosen = true;
    if (group == replacement)
        return;
    if (group)
        std::erase(group->members, Handle(this));
    group = std::move(replacement);
    if (!group)
        return;
    // Asked before this toggle joins, so that the answer is another one. If both are on, the
    // newcomer stays on and the earlier one goes off.
    const Handle<Toggle> selected = group->SelectedToggle();
    std::erase(group->members, Handle<Toggle>());
    group->members.emplace_back(this);
    if (selected && IsOn())
        selected->Store(false, true);
}

void Toggle::OnCreated()
{
    Selectable::OnCreated();
    FindGroup();
}

void Toggle::Start()
{
    FindGroup();
}

void Toggle::OnClicked()
{
    SetIsOn(!IsOn());
}

void Toggle::Set(bool on, bool notify)
{
    FindGroup();
    const Handle<ToggleGroup> peers = group;
    // The last toggle on in an active group stays on unless the group allows none; an inactive one
    // may still go off.
    if (on == IsOn() || (!on && peers && !*peers->AllowSwitchOff && Object().IsActive()))
        return;

    // Listeners of the toggle that goes off already find the new one selected.
    const Handle<Toggle> self = this;
    // Taken before the new one is stored: after that two are on, and SelectedToggle would return
    // whichever joined first.
    const Handle<Toggle> previous = on && peers ? peers->SelectedToggle() : nullptr;
    Store(on, false);
    if (previous)
        previous->Store(false, notify);
    // The listeners just called may have destroyed this toggle, so its handle is tested before
    // members are used.
    if (notify && self)
        valueChanged.OnNext(on);
    if (notify && peers && self)
        peers->changed.OnNext(self);
}

void Toggle::Store(bool on, bool notify)
{
    Assign(Item(*this), "isOn", on);
    if (notify)
        valueChanged.OnNext(on);
}

void Toggle::FindGroup()
{
    // Called again at creation, at the start and at each change until a group is found, as one may
    // appear later.
    if (groupChosen)
        return;
    QQuickItem* named = Item(*this).group();
    if (const Handle<ToggleGroup> found =
            named ? ObjectOf(named).Require<ToggleGroup>() : Object().GetInParents<ToggleGroup>())
        SetGroup(found);
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const
{
    std::vector<Handle<Toggle>> alive = members;
    std::erase(alive, Handle<Toggle>());
    return alive;
}

Handle<Toggle> ToggleGroup::SelectedToggle() const
{
    for (const Handle<Toggle>& toggle : members)
        if (toggle && toggle->IsOn())
            return toggle;
    return {};
}

void ToggleGroup::SetAllTogglesOff()
{
    // Loops over a copy, since listeners may change the membership. Going straight to Store passes
    // over AllowSwitchOff and leaves Changed silent.
    for (const Handle<Toggle>& toggle : Toggles())
        if (toggle && toggle->IsOn())
            toggle->Store(false, true);
}

} // namespace Tovrik
