#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"

#include <cstdint>

// Behaviours with which a template follows a flag of the game, mostly one that a tutorial sets. They follow
// it while their object is hidden too. Only the value 1 counts as on.

namespace Tovrik {

class GameModel;

class FlagFollower : public Component {
protected:
    void OnCreated() override;
    virtual void Apply(bool on) = 0;

    Setting<std::string> flagKeyToMonitor{this, "flagKeyToMonitor"};
    Injected<GameModel> gameModel{this};
};

/// Shows its object while the flag is on. It adds a missing flag, as off.
class ToggleActiveStateWhenFlagChanges final : public FlagFollower {
    void OnCreated() override;
    void Apply(bool on) override { SetActive(on != inverted); }

    Setting<bool> inverted{this, "setInactiveWhenFlagIsOnInstead"};
};

/// Leaves the button as the template has it until the flag exists.
class ToggleButtonInteractableWhenFlagChanges final : public FlagFollower {
    void Apply(bool on) override;

    OptionalRef<Selectable> buttonToToggle{this, "buttonToToggle"};
    Setting<bool> inverted{this, "setNotInteractableWhenFlagIsOnInstead"};
};

/// Leaves the components as the template has them until the flag exists. `componentsToEnable` lists items,
/// and `componentType` says which of their components is meant; without it, their widgets are.
class ToggleComponentEnabledWhenFlagChanges final : public FlagFollower {
    void Apply(bool on) override;

    Refs<SceneObject> componentsToEnable{this, "componentsToEnable"};
    Setting<std::string> componentType{this, "componentType"};
    Setting<bool> inverted{this, "setDisabledWhenFlagIsOnInstead"};
};

/// Moves its object by the offset listed for the flag's value:
/// `property var offsets: [{ flagValue: 1, offset: Qt.point(0, 80) }]`, y upwards. It adds a missing flag.
class OffsetObjectWhenFlagChanges final : public Component {
public:
    struct OffSetDetails {
        static OffSetDetails FromValue(const Value& value);

        std::uint8_t FlagValue = 0;
        Vector2 Offset;
    };

    void ChangeOffset(std::uint8_t value);

private:
    void Start() override;

    Setting<std::string> flag{this, "flag"};
    Setting<std::vector<OffSetDetails>> offsets{this, "offsets"};
    Injected<GameModel> model{this};
    Vector2 originalDisplacement;
};

} // namespace Tovrik
