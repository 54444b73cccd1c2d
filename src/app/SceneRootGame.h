#pragma once

#include "engine/Injected.h"
#include "engine/Template.h"

namespace Tovrik {

class GameController;

/// The entry of the game scene. It has the game controller wire the game and only then builds the screen,
/// so that every view finds the services running and the time away already paid.
class SceneRootGame final : public Component {
    void Start() override;

    Setting<Template> screen{this, "screen"};
    Injected<GameController> game{this};
};

} // namespace Tovrik
