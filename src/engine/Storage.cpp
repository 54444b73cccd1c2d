#include "engine/Storage.h"

#include <cerrno>
#include <mutex>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Tovrik::Storage {
namespace {

std::mutex mutex;
std::uint64_t reported = 0;
std::optional<StorageProblem> last;

/// The nearest of the folder and those above it that is there.
std::optional<std::filesystem::path> Nearest(std::filesystem::path folder)
{
    for (struct stat status{}; !folder.empty(); folder = folder.parent_path()) {
        if (::stat(folder.c_str(), &status) == 0)
            return folder;
        if (folder == folder.parent_path())
            break;
    }
    return std::nullopt;
}

std::optional<dev_t> DiskOf(const std::filesystem::path& folder)
{
    struct stat status {};
    const std::optional<std::filesystem::path> there = Nearest(folder);
    if (!there || ::stat(there->c_str(), &status) != 0)
        return std::nullopt;
    return status.st_dev;
}

} // namespace

std::optional<StorageFault> FaultOfError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return StorageFault::Full;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EISDIR: return StorageFault::Unwritable;
    default: return std::nullopt;
    }
}

std::optional<StorageFault> FaultOfSqlite(int status, int systemError, const std::filesystem::path& folder)
{
    switch (status & 0xff) {
    case SQLITE_FULL: return StorageFault::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return StorageFault::Unwritable;
    case SQLITE_IOERR:
        // SQLite keeps no error number for a write that fails as it commits, as every write of a database in
        // write-ahead mode does on a disk that the system has made read-only after an error.
        if (const auto fault = FaultOfError(systemError))
            return fault;
        if (IsReadOnly(folder))
            return StorageFault::Unwritable;
        return std::nullopt;
    default: return std::nullopt;
    }
}

void Report(const StorageProblem& problem)
{
    const std::scoped_lock lock(mutex);
    ++reported;
    last = problem;
}

std::uint64_t Reports()
{
    const std::scoped_lock lock(mutex);
    return reported;
}

std::optional<StorageProblem> ReportedSince(std::uint64_t reports)
{
    const std::scoped_lock lock(mutex);
    return reported > reports ? last : std::nullopt;
}

bool OnOneDisk(const std::filesystem::path& folder, const std::filesystem::path& other)
{
    const std::optional<dev_t> disk = DiskOf(folder);
    return disk && disk == DiskOf(other);
}

std::optional<std::uintmax_t> Room(const std::filesystem::path& folder)
{
    struct statvfs disk {};
    const std::optional<std::filesystem::path> there = Nearest(folder);
    if (!there || ::statvfs(there->c_str(), &disk) != 0)
        return std::nullopt;
    return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
}

bool IsReadOnly(const std::filesystem::path& folder)
{
    struct statvfs disk {};
    const std::optional<std::filesystem::path> there = Nearest(folder);
    if (!there || ::statvfs(there->c_str(), &disk) != 0)
        return false;
    if ((disk.f_flag & ST_RDONLY) != 0)
        return true;
    // A disk that the system made read-only after an error may still be mounted for writing, and its rights
    // still say that it may be written; only a write tells. A file with no name leaves nothing behind, and
    // takes no room that a full disk lacks.
    const int file = ::open(there->c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file >= 0) {
        ::close(file);
        return false;
    }
    return errno == EROFS;
}

} // namespace Tovrik::Storage
