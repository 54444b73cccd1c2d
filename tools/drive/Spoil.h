#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace Tovrik {

/// What a journey can put in the place of one of the player's files or folders, to see how the game copes: a
/// folder, a file, a link that leads nowhere, or a socket, which no program can open as a file.
inline constexpr std::array<std::string_view, 4> SPOILS{"folder", "file", "link", "socket"};

/// Removes what is at `path` and puts a thing of that kind there. Throws `std::system_error`.
void Spoil(const std::filesystem::path& path, std::string_view kind);

} // namespace Tovrik
