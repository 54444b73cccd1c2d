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

    /// Loads the game again in this process. A soft reboot carries the player's session on: a change of
    /// language or a voyage begun or ended is no absence, so its set-up does not welcome the player back.
    static void Reboot(bool continuesSession);

    /// Destroys every scene and then the root, so that views end before the services they use.
    static void TearDown();

    /// Whether this is the first set-up since the game was installed or updated.
    static bool GameVersionChanged() { return gameVersionChanged; }

    /// Whether this set-up follows a soft reboot rather than a start or a hard reboot.
    static bool ContinuesSession() { return continuesSession; }

private:
    void OnDestroy() override;

    void SetupContainers();
    void ForwardSignals();

    static inline Handle<GameRoot> instance;
    static inline bool gameVersionChanged = false;
    static inline bool continuesSession = false;

    std::shared_ptr<Container> container;
};

} // namespace Tovrik
