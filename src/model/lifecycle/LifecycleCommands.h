#pragma once

#include "model/data/SaveLocation.h"
#include "model/lifecycle/LifecycleEvents.h"

#include <functional>
#include <memory>

namespace Tovrik {

class IPlatformAccountIdentitySource;
struct PlayFabError;

/// Restarts the game in place, from the loading scene and with a new container. It waits for a running
/// save but starts none, so save first.
struct RebootCommand {
    using Flags = Tovrik::RebootFlags;

    Flags RebootFlags = Flags::None;
};

/// Wipes the chosen saves from the chosen stores, then quits.
struct HardResetCommand {
    /// The numbers go to the backend.
    enum class ResetFlags { None = 0, Evergreen = 1, Lte = 2, Shared = 4, All = 7 };

    HardResetEvent::EType Reason = HardResetEvent::EType::Manual;
    ResetFlags Flags = ResetFlags::None;
    Tovrik::SaveLocation SaveLocation = Tovrik::SaveLocation::All;
    std::function<void()> OnCompleteBeforeQuit;
};

constexpr HardResetCommand::ResetFlags operator|(HardResetCommand::ResetFlags one,
                                                 HardResetCommand::ResetFlags other)
{
    return static_cast<HardResetCommand::ResetFlags>(static_cast<int>(one) | static_cast<int>(other));
}

constexpr bool HasFlag(HardResetCommand::ResetFlags flags, HardResetCommand::ResetFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Asks the player, and then resets both stores.
struct HardResetConfirmCommand {
    HardResetEvent::EType Reason = HardResetEvent::EType::Manual;
    HardResetCommand::ResetFlags Flags = HardResetCommand::ResetFlags::None;
    std::function<void()> OnCancel;
};

/// Signs in to the account that an identity is linked to, and drops this device's saves in favour of that
/// account's. Nothing more is saved after that, so `OnSuccess` has to ask for a hard reboot.
struct RestoreAccountDataCommand {
    std::function<void()> OnSuccess;
    std::function<void(const PlayFabError&)> OnError;
    std::shared_ptr<IPlatformAccountIdentitySource> PlatformAccountIdentitySource;
};

} // namespace Tovrik
