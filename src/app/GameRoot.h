#pragma once

#include "engine/Component.h"

#include <memory>

namespace Tovrik {

class Container;

/// The composition root. It builds the one container of the running game from `Modules.cpp`, passes the
/// engine's signals on to it, and disposes it when it is destroyed itself, at a reboot or at the end.
class GameRoot final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/GameRoot";

    /// Makes a root, unless one is standing, and loads the loading scene.
    static void Boot();

    /// Destroys every scene and then the root, so that views end before the services they use.
    static void TearDown();

    /// Whether this is the first set-up since the game was installed or updated.
    static bool GameVersionChanged() { return gameVersionChanged; }

private:
    void OnDestroy() override;

    void SetupContainers();
    void ForwardSignals();

    static inline Handle<GameRoot> instance;
    static inline bool gameVersionChanged = false;

    std::shared_ptr<Container> container;
};

} // namespace Tovrik
