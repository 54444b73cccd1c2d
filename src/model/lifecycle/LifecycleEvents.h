#pragma once

#include <string>

namespace Tovrik {

/// A hard reboot also drops the backend client, the account and the bundles, so the next start signs in
/// again.
enum class RebootFlags { None = 0, Hard = 1 };

/// The session's teardown begins.
struct RebootStartedEvent {
    RebootFlags Flags = RebootFlags::None;
};

/// The save before quitting has completed.
struct GameShutdownEvent {};

/// The player's game is being wiped. It travels on the replay broker, so that whoever is about to save
/// can find out.
struct HardResetEvent {
    enum class EType { NA, BalanceChange, DataFormatChange, Manual };

    EType ResetType = EType::NA;
};

/// The game scene has taken over from the loading scene.
struct SceneRootLoadingCompleteEvent {};

/// Places or releases a named hold. The loading scene stays until no hold is open.
struct HoldReleaseEvent {
    enum class Type { Hold, Release };

    std::string Key;
    Type EventType = Type::Hold;

    std::string ToString() const
    {
        return "Key=[" + Key + "], EventType=[" + (EventType == Type::Hold ? "Hold" : "Release") + "]";
    }
};

} // namespace Tovrik
