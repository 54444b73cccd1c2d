#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace Tovrik {

/// What a journey can put in the place of one of the player's files or folders, to see how the game copes: a
/// folder, a file, a link that leads nowhere, a socket, which no program can open as a file, or a link to a
/// folder or to a file that it makes beside, as "<name>.target".
inline constexpr std::array<std::string_view, 6> SPOILS{"folder", "file",           "link",
                                                        "socket", "link-to-folder", "link-to-file"};

/// Removes what is at `path` and puts a thing of that kind there; a target, and the place that a link which
/// leads nowhere names, lie in the folder that holds `path`. Throws `std::system_error`.
void Spoil(const std::filesystem::path& path, std::string_view kind);

/// Gives this process mounts of its own, which go with it, for `MakeReadOnly`. Before it starts any thread,
/// whose mounts would otherwise stay the system's. Throws `std::system_error`, as without the right to.
void OwnMounts();

/// Makes the folder one that may only be read, as a disk is often made after an error, by binding it
/// read-only over itself; or undoes that. What is open already stays writable. Throws `std::system_error`.
void MakeReadOnly(const std::filesystem::path& folder, bool readOnly);

} // namespace Tovrik
