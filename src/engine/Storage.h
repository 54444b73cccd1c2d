#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Tovrik {

/// Why a file of the player's could not be written.
enum class StorageFault {
    /// No room is left on the disk.
    Full,
    /// The folder, or a file in it, refuses the write.
    Unwritable,
    /// Another program has the file open, as one that reads it may keep it, and keeps the game from writing
    /// it for longer than the game waits. No right or room mends it: closing that program does.
    Busy,
    /// The write failed for a cause that the system does not name, such as an error of the disk itself.
    /// Neither
    /// room nor a right is known to mend it.
    Unknown,
};

struct StorageProblem {
    StorageFault Fault = StorageFault::Full;
    /// The folder that holds the file.
    std::filesystem::path Folder;

    bool operator==(const StorageProblem&) const = default;
};

} // namespace Tovrik

/// The writes of the player's files that failed for want of room or of the right to write, wherever in
/// the process they were made, so that a failure further on can be put down to its cause.
namespace Tovrik::Storage {

/// The fault that the system's error number names, if it names one of them.
std::optional<StorageFault> FaultOfError(int error);
/// The same for a failed SQLite call, from its result code and the system's error number below it, for a
/// database in `folder`.
std::optional<StorageFault> FaultOfSqlite(int status, int systemError, const std::filesystem::path& folder);

/// From any thread.
void Report(const StorageProblem& problem);
/// How many problems have been reported so far, to hand to `ReportedSince` later.
std::uint64_t Reports();
/// The last problem reported, if any was after the first `reports`.
std::optional<StorageProblem> ReportedSince(std::uint64_t reports);

/// Whether two folders lie on one disk, or the nearest folders above them that are there.
bool OnOneDisk(const std::filesystem::path& folder, const std::filesystem::path& other);

/// The room that the user may still take on the disk of the folder, or of the nearest folder above it that is
/// there; nothing when the system does not say.
std::optional<std::uintmax_t> Room(const std::filesystem::path& folder);

/// Whether the disk of the folder, or of the nearest folder above it that is there, may only be read, as a
/// disk is often made after an error, whether or not it says so. No right that the player can give lets the
/// game write there.
bool IsReadOnly(const std::filesystem::path& folder);

/// Below this much room, the disk that holds the game's folder is nearly full, and what room it has is kept
/// for the saves: a save of the preferences with its journal, and a few of the embedded backend's with its
/// log of changes, take less than a megabyte.
constexpr std::uintmax_t ROOM_FOR_SAVES = 4 << 20;

} // namespace Tovrik::Storage
