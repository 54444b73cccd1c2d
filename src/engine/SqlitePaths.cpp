#include "engine/SqlitePaths.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace Tovrik::SqlitePaths {
namespace {

namespace fs = std::filesystem;

sqlite3_vfs* unixVfs = nullptr;
sqlite3_vfs shortPaths;
std::mutex mutex;
/// The folders opened so far, by their paths, kept for the process as SQLite may open their files again.
std::map<fs::path, int> folders;

int FolderDescriptor(const fs::path& folder)
{
    const std::scoped_lock lock(mutex);
    const auto [found, added] = folders.try_emplace(folder, -1);
    if (found->second < 0)
        found->second = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return found->second;
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    // SQLite refuses a file whose journal's name would not fit.
    constexpr std::size_t JOURNAL_SUFFIX = std::char_traits<char>::length("-journal");
    const int status = unixVfs->xFullPathname(unixVfs, name, size, out);
    if (status == SQLITE_OK &&
        std::strlen(out) + JOURNAL_SUFFIX <= static_cast<std::size_t>(unixVfs->mxPathname))
        return status;
    // The file is found as SQLite's own way finds it, with the links on the way followed, so that the journal
    // lies beside the file.
    std::error_code error;
    const fs::path file = fs::weakly_canonical(fs::absolute(name, error), error);
    if (error || !file.has_filename())
        return status;
    const int folder = FolderDescriptor(file.parent_path());
    const std::string shorter = fmt::format("/proc/self/fd/{}/{}", folder, file.filename().string());
    if (folder < 0 || shorter.size() >= static_cast<std::size_t>(size))
        return status;
    std::memcpy(out, shorter.c_str(), shorter.size() + 1);
    return SQLITE_OK;
}

} // namespace

void Register()
{
    static std::once_flag once;
    std::call_once(once, [] {
        unixVfs = sqlite3_vfs_find(nullptr);
        shortPaths = *unixVfs;
        shortPaths.zName = "tovrik-short-paths";
        shortPaths.xFullPathname = FullPathname;
        sqlite3_vfs_register(&shortPaths, 1);
    });
}

} // namespace Tovrik::SqlitePaths
