#include "engine/Storage.h"

#include <cerrno>
#include <mutex>
#include <sqlite3.h>

namespace Tovrik::Storage {
namespace {

std::mutex mutex;
std::uint64_t reported = 0;
std::optional<StorageProblem> last;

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

std::optional<StorageFault> FaultOfSqlite(int status, int systemError)
{
    switch (status & 0xff) {
    case SQLITE_FULL: return StorageFault::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return StorageFault::Unwritable;
    case SQLITE_IOERR: return FaultOfError(systemError);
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

} // namespace Tovrik::Storage
