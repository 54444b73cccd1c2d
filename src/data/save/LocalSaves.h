#pragma once

#include <set>
#include <string>

/// Which saves the local store holds, as it notes them in the preferences beside the saves. A save that it
/// holds by its own note, but that is gone or empty, was lost from a file that is otherwise whole.
namespace Tovrik::LocalSaves {

/// Empty in preferences that an earlier version wrote.
std::set<std::string> Noted();
/// Replaces the note; it reaches the disk with the next write of the preferences.
void Note(const std::set<std::string>& keys);
/// Whether the note is gone from preferences that the local store has saved in and that still hold a save:
/// lost with its row, or never written by the earlier version that saved them.
bool WasLost();

} // namespace Tovrik::LocalSaves
