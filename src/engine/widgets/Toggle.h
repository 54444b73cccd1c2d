#pragma once

#include "engine/widgets/Button.h"

#include <vector>

namespace Tovrik {

class ToggleGroup;

/// A switch, a check box or a tab. It belongs to the group that its item names, else to the nearest one
/// above it.
class Toggle : public Selectable {
public:
    bool IsOn() const;
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Observable<bool> ValueChanged() const { return valueChanged; }
    /// The value now, and then each change.
    Observable<bool> Value() const;

    Handle<ToggleGroup> Group() const { return group; }
    void SetGroup(Handle<ToggleGroup> replacement);

protected:
    void OnCreated() override;
    void Start() override;
    void OnClicked() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Store(bool on, bool notify);
    void FindGroup();

    Handle<ToggleGroup> group;
    bool groupChosen = false;
    Subject<bool> valueChanged;
};

/// Keeps at most one of its toggles on. Attach it with `Behaviour { type: "ToggleGroup" }`.
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on may be switched off, leaving none.
    Setting<bool> AllowSwitchOff{this, "allowSwitchOff", false};

    /// In the order they joined.
    std::vector<Handle<Toggle>> Toggles() const;
    /// Empty when none is on.
    Handle<Toggle> SelectedToggle() const;
    void SetAllTogglesOff();

    /// The toggle that was switched on, after the others have gone off; or the one that was switched off,
    /// leaving none.
    Observable<Handle<Toggle>> Changed() const { return changed; }

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> members;
    Subject<Handle<Toggle>> changed;
};

} // namespace Tovrik
