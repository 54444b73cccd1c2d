#include "app/UnusableFile.h"

#include "engine/Files.h"
#include "engine/Folders.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;

enum class Expected { File, Folder };

UnusableFile Unusable(UnusableFile::Problem kind, const fs::path& path, std::string reason = {})
{
    return {.Kind = kind, .Path = path, .Target = {}, .Reason = std::move(reason)};
}

/// What refused the game: the rights, or what no right can mend, a disk that may only be read or a path
/// longer than the system allows.
UnusableFile Refused(const fs::path& path, int error)
{
    const UnusableFile::Problem kind = error == EROFS          ? UnusableFile::Problem::ReadOnly
                                       : error == ENAMETOOLONG ? UnusableFile::Problem::NameTooLong
                                                               : UnusableFile::Problem::NoAccess;
    return Unusable(kind, path, std::strerror(error));
}

std::optional<UnusableFile> BrokenLinkAt(const fs::path& path, Expected expected)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) || fs::exists(path, error))
        return std::nullopt;
    UnusableFile broken = Unusable(expected == Expected::Folder ? UnusableFile::Problem::BrokenFolderLink
                                                                : UnusableFile::Problem::BrokenLink,
                                   path, "it points to nothing");
    broken.Target = fs::read_symlink(path, error);
    return broken;
}

/// A link that leads to something of the wrong kind is told as the link that it is.
std::optional<UnusableFile> LinkAt(const fs::path& path, Expected expected)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return std::nullopt;
    UnusableFile link =
        Unusable(expected == Expected::Folder ? UnusableFile::Problem::LinkToNoFolder
                                              : UnusableFile::Problem::LinkToNoFile,
                 path, expected == Expected::Folder ? "it links to no folder" : "it links to no file");
    link.Target = fs::read_symlink(path, error);
    return link;
}

/// Where the game keeps a folder: a socket or a pipe is no file either, and is told apart.
UnusableFile NoFolderAt(const fs::path& path, const fs::file_status& status)
{
    if (auto link = LinkAt(path, Expected::Folder))
        return *link;
    if (fs::is_regular_file(status))
        return Unusable(UnusableFile::Problem::FileInPlace, path, "it is no folder");
    return Unusable(UnusableFile::Problem::NotAFolder, path, "it is no folder and no ordinary file");
}

/// Why a folder could not be made: something in its way, or a folder above that may not be written.
UnusableFile NotMade(const fs::path& folder, const std::error_code& error)
{
    for (fs::path path = folder; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        if (const auto broken = BrokenLinkAt(path, Expected::Folder))
            return *broken;
        std::error_code ignored;
        if (fs::exists(path, ignored) && !fs::is_directory(path, ignored))
            return NoFolderAt(path, fs::status(path, ignored));
    }
    return Refused(folder, error.value());
}

std::optional<UnusableFile> Inspect(const fs::path& path, Expected expected)
{
    if (const auto broken = BrokenLinkAt(path, expected))
        return broken;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        // Its folder has been found fit, so the game can make it.
        return std::nullopt;
    if (error)
        return Refused(path, error.value());
    const bool isFolder = fs::is_directory(status);
    if (expected == Expected::Folder && !isFolder)
        return NoFolderAt(path, status);
    if (expected == Expected::File && !fs::is_regular_file(status))
        if (auto link = LinkAt(path, expected))
            return link;
    if (expected == Expected::File && isFolder)
        return Unusable(UnusableFile::Problem::FolderInPlace, path, "it is a folder");
    // No rights let the game open a socket as a file, so they are not the remedy.
    if (expected == Expected::File && !fs::is_regular_file(status))
        return Unusable(UnusableFile::Problem::NotAFile, path, "it is no ordinary file");

    if (access(path.c_str(), expected == Expected::Folder ? R_OK | W_OK | X_OK : R_OK | W_OK) != 0)
        return Refused(path, errno);
    if (expected == Expected::File) {
        // What the rights allow may still not open, such as a socket; a pipe must not hold the start up.
        const int descriptor = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0)
            return Refused(path, errno);
        close(descriptor);
    }
    return std::nullopt;
}

/// SQLite opens a journal, a write-ahead log or its index through no link, wherever the link leads, and
/// refuses the database for it; what the link leads to is left as it is.
std::optional<UnusableFile> InspectBesideDatabase(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return Inspect(path, Expected::File);
    UnusableFile link =
        Unusable(UnusableFile::Problem::LinkBesideDatabase, path, "SQLite opens no link there");
    link.Target = fs::read_symlink(path, error);
    return link;
}

/// Keeps what stands in the place of a folder that the game makes again under another name, as a damaged file
/// of the cache is kept, so that the folder can be made. Where even that is refused, the folder is left out.
void SetAsideFrom(const fs::path& place)
{
    try {
        const fs::path kept = Files::SetAside(place);
        fmt::print(stderr, "tovrik: [{}] was no folder. It is kept as [{}].\n", place.string(),
                   kept.string());
    } catch (const fs::filesystem_error& error) {
        fmt::print(stderr, "tovrik: [{}] is no folder, and cannot be set aside: {}\n", place.string(),
                   error.code().message());
    }
}

/// `folder` makes the folder when it is missing.
std::optional<UnusableFile> InspectFolder(fs::path (*folder)(), fs::path& path)
{
    try {
        path = folder();
    } catch (const fs::filesystem_error& error) {
        return NotMade(error.path1(), error.code());
    }
    return Inspect(path, Expected::Folder);
}

} // namespace

std::string UnusableFile::Describe() const
{
    switch (Kind) {
    case Problem::BrokenLink:
    case Problem::BrokenFolderLink:
        return fmt::format("[{}] links to [{}], which is not there", Path.string(), Target.string());
    case Problem::FolderInPlace:
        return fmt::format("[{}] is a folder, where the game keeps a file", Path.string());
    case Problem::FileInPlace:
        return fmt::format("[{}] is no folder, where the game keeps one", Path.string());
    case Problem::NotAFile:
        return fmt::format("[{}] is no ordinary file, where the game keeps one", Path.string());
    case Problem::NotAFolder:
        return fmt::format("[{}] is no folder and no ordinary file, where the game keeps a folder",
                           Path.string());
    case Problem::LinkToNoFile:
        return fmt::format("[{}] links to [{}], which is no ordinary file, where the game keeps one",
                           Path.string(), Target.string());
    case Problem::LinkToNoFolder:
        return fmt::format("[{}] links to [{}], which is no folder, where the game keeps one", Path.string(),
                           Target.string());
    case Problem::LinkBesideDatabase:
        return fmt::format(
            "[{}] links to [{}], where SQLite keeps a file of its own that it opens through no link",
            Path.string(), Target.string());
    case Problem::NoRoom: return fmt::format("the disk that holds [{}] is full: {}", Path.string(), Reason);
    case Problem::NewerVersion:
        return fmt::format("[{}] was written by a newer version of the game", Path.string());
    case Problem::InUse: return Reason;
    case Problem::Busy: return fmt::format("another program has [{}] open: {}", Path.string(), Reason);
    case Problem::ReadOnly:
        return fmt::format("the disk that holds [{}] may only be read: {}", Path.string(), Reason);
    case Problem::Failing: return fmt::format("the disk that holds [{}] failed: {}", Path.string(), Reason);
    case Problem::NameTooLong:
        return fmt::format("[{}] is a longer path than the system allows: {}", Path.string(), Reason);
    case Problem::NoAccess: break;
    }
    return fmt::format("[{}] cannot be read and written: {}", Path.string(), Reason);
}

std::optional<UnusableFile> FindUnusablePreferences()
{
    fs::path data;
    if (auto unusable = InspectFolder(Folders::Data, data))
        return unusable;
    for (const char* name : {"preferences.sqlite", "game.lock"})
        if (auto unusable = Inspect(data / name, Expected::File))
            return unusable;
    // SQLite opens the journal beside the file to play it back, and would wait for good on a pipe there; and
    // those of a write-ahead log, for a file that a tool or another version left in that mode.
    for (const char* name :
         {"preferences.sqlite-journal", "preferences.sqlite-wal", "preferences.sqlite-shm"})
        if (auto unusable = InspectBesideDatabase(data / name))
            return unusable;
    return std::nullopt;
}

std::optional<UnusableFile> FindUnusableFiles(bool embeddedBackend)
{
    const fs::path data = Folders::Data();
    if (auto unusable = Inspect(data / "device-id", Expected::File))
        return unusable;
    // With the files that SQLite keeps beside it: a journal that a crash may have left, and those of its
    // write-ahead log.
    if (embeddedBackend) {
        if (auto unusable = Inspect(data / "backend.sqlite", Expected::File))
            return unusable;
        for (const char* name : {"backend.sqlite-journal", "backend.sqlite-wal", "backend.sqlite-shm"})
            if (auto unusable = InspectBesideDatabase(data / name))
                return unusable;
    }
    // The game plays without a cache or its records. Whatever stands in the place of either, but a folder or
    // a link to one, is set aside, as whatever stands in the place of a folder inside the cache is; and a
    // folder that refuses its writes refuses them as each of its files would: the log goes to the standard
    // error alone, and the records are lost.
    for (const fs::path& place : {Folders::CachePlace(), Folders::StatePlace()}) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(place, error)) && !fs::is_directory(fs::status(place, error)))
            SetAsideFrom(place);
    }
    return std::nullopt;
}

} // namespace Tovrik
