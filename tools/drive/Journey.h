#pragma once

#include "app/Game.h"

#include <string>
#include <string_view>

namespace Tovrik {

/// Plays a whole script against the game and returns the exit status: 0, 1 if the journey failed, or 2 if
/// the script is not understood. `name` is what messages and the picture of a failure are called after.
///
/// Each run of the game, up to an `away` or a `restart`, gets a process of its own, so that nothing
/// survives a restart but the player's files. Call this before Qt or any thread has been started.
///
/// With `ownFolder` the folder that holds the player's folder is the caller's scratch folder, so that a
/// journey may spoil the player's folder itself; otherwise that is refused as not understood, since the
/// folder is the player's own.
int RunJourney(const std::string& name, std::string_view script, LaunchOptions options, bool ownFolder);

} // namespace Tovrik
