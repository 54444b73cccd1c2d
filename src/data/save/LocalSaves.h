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
/// Whether the note is gone, with its row, from preferences that have held it and that still hold a save.
/// Preferences of an earlier version that kept no note have lost none.
bool WasLost();

} // namespace Tovrik::LocalSaves
