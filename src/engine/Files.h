#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reading and writing.
namespace Tovrik::Files {

/// The file's bytes; nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whether a write waits for the disk, so that a power cut cannot leave the file empty.
enum class Flush { ToDisk, No };

/// Who may read the file: as the process's umask allows, or its owner alone (for secrets).
enum class Access { Usual, OwnerOnly };

/// Replaces the file in one step, so that no reader and no crash ever meets half of it. Creates
/// missing folders. An owner-only file is so from its first byte on. Throws
/// `std::filesystem::filesystem_error`.
void Write(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk,
           Access access = Access::Usual);

/// For a file of the player's cache folder, which the game can always make again: writes only when the bytes
/// differ, so that a start on a nearly full disk does not fail for a file that is already whole. Whatever
/// stands in the way below the cache folder and cannot be used there (a folder in the file's place, anything
/// but a folder in the place of a folder above it) is set aside first, as a damaged file is. Returns whether
/// it wrote. Throws as `Write` does, but the caller goes on without the file, so a refused write is reported
/// to `Storage` only for a full disk that also holds the game's folder. On that disk it writes nothing that
/// would leave less than `Storage::ROOM_FOR_SAVES`, and throws as for a full disk without reporting it.
bool WriteCached(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);

/// Appends a whole line to the open file, in one write, which a full disk may cut: then the file goes back to
/// its whole lines. A line that a crash cut short stays on a line of its own, rather than spoiling this one
/// too. Returns whether the line was written; a file that cannot be read back, such as a pipe, gets the line
/// as it is.
bool AppendLine(int descriptor, std::string_view line);

/// Removes the drafts that `Write` and `WriteCached` make beside a file, "<file>.part<pid>", which a process
/// killed between writing one and renaming it left in the folder and in any folder below it, for a folder
/// that is the game's alone, and the journal that SQLite keeps beside a database's draft while it is written,
/// "<file>.part<pid>-journal". Only those of processes that are gone; a link is not followed, and what cannot
/// be removed stays.
void ClearDrafts(const std::filesystem::path& folder);

/// The same in `folder` alone, and only for the drafts of `files`: for a folder that may hold files of the
/// player's own, whatever they are named.
void ClearDrafts(const std::filesystem::path& folder, std::initializer_list<std::string_view> files);

/// Renames a damaged file to "<file>.damaged-<n>", with the first number not taken, so that nothing
/// overwrites it, and returns the new name. Throws `std::filesystem::filesystem_error`.
std::filesystem::path SetAside(const std::filesystem::path& file);
/// The name that `SetAside` would give the file now, for a caller that records it before the file moves.
std::filesystem::path SetAsideName(const std::filesystem::path& file);

/// Whether a "/"-separated name from outside stays below any folder that it is appended to.
bool IsContainedName(std::string_view name);

} // namespace Tovrik::Files
