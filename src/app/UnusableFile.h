#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tovrik {

/// A file or folder of the player's that the game cannot start with, and why.
struct UnusableFile {
    enum class Problem {
        /// A folder stands where the game keeps a file.
        FolderInPlace,
        /// A file stands where the game keeps a folder.
        FileInPlace,
        /// A link to something that is not there, where the game keeps a file.
        BrokenLink,
        /// The same where the game keeps a folder.
        BrokenFolderLink,
        /// Something that is no file, such as a socket or a pipe, stands where the game keeps a file.
        NotAFile,
        /// The same where the game keeps a folder.
        NotAFolder,
        /// A link to a folder, or to something else that is no file, where the game keeps a file.
        LinkToNoFile,
        /// A link to a file, or to something else that is no folder, where the game keeps a folder.
        LinkToNoFolder,
        /// A link of any kind where SQLite keeps a file of its own beside a database, which it opens through
        /// no link.
        LinkBesideDatabase,
        /// It may not be read and written, or the disk refuses it.
        NoAccess,
        /// The disk that holds it may only be read.
        ReadOnly,
        /// The disk that holds it failed a write, for a cause that the system does not name.
        Failing,
        /// Its name, or its path as a whole, is longer than the system lets any file have.
        NameTooLong,
        /// The disk that holds it has no room left for what every start writes.
        NoRoom,
        /// A newer version of the game wrote it, in a form that this one cannot read.
        NewerVersion,
        /// Another game that is still running holds the data folder.
        InUse,
        /// Another program has the database open in a write of its own.
        Busy,
    };

    Problem Kind = Problem::NoAccess;
    std::filesystem::path Path;
    /// Where a link points.
    std::filesystem::path Target;
    /// The system's own words, for the log.
    std::string Reason;

    /// One line in English, for the standard error.
    std::string Describe() const;
};

/// The first of the data folder, its preferences, the files that SQLite keeps beside them and its lock that
/// cannot be used. Asks before anything opens them, so that nothing is made in the wrong place, such as a new
/// file at the end of a broken link.
std::optional<UnusableFile> FindUnusablePreferences();

/// The first of the other files and folders that every start opens: the device's id, the embedded
/// backend's file and those that SQLite keeps beside it if it runs, and the state folder. The game plays
/// without a cache, so whatever stands in the cache folder's place is set aside, as is a file in the place of
/// the state folder.
std::optional<UnusableFile> FindUnusableFiles(bool embeddedBackend);

} // namespace Tovrik
