/*
 * Turns the value of a game flag into a change to an object, button, component or position. The
 * followers share a base that subscribes when they are created and passes each value to `Apply` as
 * on or off, which they compare with their `inverted` setting. The offset component works from the
 * raw value instead, so it can tell more than two values apart.
 */
#include "ui/widgets/FlagComponents.h"

#include "model/progression/Flags.h"

namespace Tovrik {
namespace {

void AddIfMissing(GameModel& game, const std::string& flag)
{
    if (!game.Flags.ContainsKey(flag))
        game.Flags.Set(flag, 0);
}

} // namespace

void FlagFollower::OnCreated()
{
    FlagChanges(*gameModel, flagKeyToMonitor)
        .Subscribe([this](std::uint8_t value) { Apply(value == 1); })
        .AddTo(Lifetime());
    // Without the flag nothing is applied here, which is how the template's own state survives
    // until the first change.
    if (const std::uint8_t* value = gameModel->Flags.Find(flagKeyToMonitor))
        Apply(*value == 1);
}

void ToggleActiveStateWhenFlagChanges::OnCreated()
{
    // Has to come before the base call, which applies a value at once only if the flag exists.
    AddIfMissing(*gameModel, flagKeyToMonitor);
    FlagFollower::OnCreated();
}

void ToggleButtonInteractableWhenFlagChanges::Apply(bool on)
{
    if (buttonToToggle)
        buttonToToggle->SetInteractable(on != inverted);
}

void ToggleComponentEnabledWhenFlagChanges::Apply(bool on)
{
    for (const Handle<SceneObject>& object : componentsToEnable) {
        if (componentType->empty()) {
            object->Require<Component>()->SetEnabled(on != inverted);
            continue;
        }
        // The search also returns components of descendants, so the owner is compared as well.
        // `typeid` on the reference gives the dynamic type, so a class derived from the named one
        // does not match.
        for (const Handle<Component>& component : object->GetAllInChildren<Component>()) {
            const Component& found = *component;
            if (&found.Object() == object.Get() && Detail::ClassName(typeid(found)) == *componentType)
                component->SetEnabled(on != inverted);
        }
    }
}

OffsetObjectWhenFlagChanges::OffSetDetails
OffsetObjectWhenFlagChanges::OffSetDetails::FromValue(const Value& value)
{
    return {value["flagValue"].As<std::uint8_t>(), value["offset"].As<Vector2>()};
}

void OffsetObjectWhenFlagChanges::Start()
{
    // Read before subscribing, because `StartWith` calls `ChangeOffset` at once and that adds to
    // it.
    originalDisplacement = Object().Displacement();
    AddIfMissing(*model, flag);
    FlagChanges(*model, flag)
        .StartWith(model->Flags.At(flag))
        .Subscribe([this](std::uint8_t value) { ChangeOffset(value); })
        .AddTo(Lifetime());
}

void OffsetObjectWhenFlagChanges::ChangeOffset(std::uint8_t value)
{
    // Measured from the original place, so offsets never add up: with 1 listed as 80 upwards, the
    // values 1, 1, 0 give 80, 80 and 0. The first of duplicate entries wins.
    const auto entry = std::ranges::find(*offsets, value, &OffSetDetails::FlagValue);
    Object().SetDisplacement(originalDisplacement + (entry == offsets->end() ? Vector2() : entry->Offset));
}

} // namespace Tovrik
