#pragma once

namespace Tovrik {

class Container;
class Lifetime;

/// Owns what outlives a reboot: the backend client, the account and the clients of the outside services.
/// Each container only borrows them, so taking a container down never touches them.
namespace ApplicationInit {

/// How long a cloud save may take.
inline constexpr int PLAYFAB_TIMEOUT_SECONDS = 4;

/// Creates whatever does not exist yet, and lends all of it to a new container.
void Initialize(Container& container);

/// Installs the support desk for this game, with the player's data protection. Each start of a game does.
void InitializeHelpshift(bool dataProtectionEnabled);

/// Gives the analytics SDK its frames and pauses from now on. A second call does nothing.
void RegisterYeltAnalyticsLifecycleEvents();

/// Drops the backend client and the account, so that the next set-up signs in afresh.
void HardResetDispose();

/// Ends everything and forgets the universe, so that another game can start in this process.
void Dispose();

/// For work that has to cross a reboot. It ends with `Dispose`.
Lifetime& ProcessLifetime();

} // namespace ApplicationInit
} // namespace Tovrik
