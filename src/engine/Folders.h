#pragma once

#include <filesystem>

/// Where the game keeps a player's files and where it finds its own. The player's folders follow the
/// XDG rules, and are created for their owner alone when first asked for.
namespace Tovrik::Folders {

/// Keeps every player folder inside `folder`. An empty path returns to the XDG folders.
void UseDataDir(const std::filesystem::path& folder);

/// Saves and settings: what must not be lost.
std::filesystem::path Data();

/// Downloads, and whatever else can be fetched or made again. The game plays without it, so it never throws:
/// where the folder cannot be made, what is written there is refused as any refused write of the cache is.
std::filesystem::path Cache();

/// Logs and other records, which the game also plays without, so it never throws either: where the folder
/// cannot be made, the log goes to the standard error alone and the records are lost.
std::filesystem::path State();

/// Where `Cache` and `State` are, without making them.
std::filesystem::path CachePlace();
std::filesystem::path StatePlace();

/// What the build packed: `../share/tovrik`, seen from the running program.
std::filesystem::path Share();

/// The packaged resources, by resource path.
std::filesystem::path Resources();

} // namespace Tovrik::Folders
