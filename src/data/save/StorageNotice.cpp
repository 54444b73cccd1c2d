#include "data/save/StorageNotice.h"

#include "engine/Folders.h"
#include "engine/widgets/RichText.h"
#include "model/Translate.h"
#include "runtime/Format.h"

#include <optional>

#include <sys/stat.h>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MEGABYTE = 1 << 20;

/// A path as the player reads it, which may break after its separators, but not after the first.
std::string Shown(const fs::path& path)
{
    std::string text = RichText::Escape(path.string());
    if (text.starts_with('/'))
        text.insert(1, "\u2060");
    return text;
}

/// The game's own cache, when it lies on the full disk and holds enough of it to be worth deleting.
std::string CacheOnTheDisk(const fs::path& folder)
{
    fs::path cache;
    try {
        cache = Folders::Cache();
    } catch (const fs::filesystem_error&) {
        return {};
    }
    struct stat disk {};
    struct stat cached {};
    if (::stat(folder.c_str(), &disk) != 0 || ::stat(cache.c_str(), &cached) != 0 ||
        disk.st_dev != cached.st_dev)
        return {};
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(cache, error), end; !error && entry != end;
         entry.increment(error))
        if (std::error_code unread; entry->is_regular_file(unread))
            bytes += entry->file_size(unread);
    if (bytes < MEGABYTE)
        return {};
    return "\n\n" + Format(Translate("storage.full.cache"), Shown(cache), (bytes + MEGABYTE - 1) / MEGABYTE);
}

/// The disk of a folder, or of the nearest folder above it that is there.
std::optional<dev_t> DiskOf(fs::path folder)
{
    for (struct stat status{}; !folder.empty(); folder = folder.parent_path()) {
        if (::stat(folder.c_str(), &status) == 0)
            return status.st_dev;
        if (folder == folder.parent_path())
            break;
    }
    return std::nullopt;
}

bool IsWithin(const fs::path& folder, const fs::path& root)
{
    const fs::path below = folder.lexically_relative(root);
    return !below.empty() && *below.begin() != "..";
}

/// What a write that failed in `problem.Folder` is told as: the game's folder is named as the game's and the
/// cache as the cache, whichever folder of theirs the write was in. `cacheFull` and `cacheUnwritable` are the
/// texts for the cache, where the notice has them.
StorageNotice Notice(const char* header, const StorageProblem& problem, const char* full,
                     const char* unwritable, const char* cacheFull = nullptr,
                     const char* cacheUnwritable = nullptr)
{
    fs::path data;
    fs::path cache;
    try {
        data = Folders::Data();
        cache = Folders::Cache();
    } catch (const fs::filesystem_error&) {
    }
    const bool inCache = !cache.empty() && IsWithin(problem.Folder, cache);
    if (problem.Fault == StorageFault::Full) {
        const std::string more = CacheOnTheDisk(problem.Folder);
        // The full disk is the one that holds the game's folder, if that is where the folder lies.
        const std::optional<dev_t> disk = DiskOf(problem.Folder);
        if (!data.empty() && disk && disk == DiskOf(data))
            return {Translate(header), Format(Translate(full), Shown(data)) + more};
        if (inCache && cacheFull)
            return {Translate(header), Format(Translate(cacheFull), Shown(cache)) + more};
        return {Translate(header), Format(Translate(full), Shown(problem.Folder)) + more};
    }
    if (inCache && cacheUnwritable)
        return {Translate(header), Format(Translate(cacheUnwritable), Shown(cache))};
    return {Translate(header), Format(Translate(unwritable), Shown(problem.Folder))};
}

} // namespace

StorageNotice StorageNotice::ForSave(const StorageProblem& problem)
{
    return Notice("storage.save.header", problem, "storage.save.full", "storage.save.unwritable");
}

StorageNotice StorageNotice::ForQuit(const StorageProblem& problem)
{
    return Notice("storage.save.header", problem, "storage.quit.full", "storage.quit.unwritable");
}

StorageNotice StorageNotice::ForStart(const StorageProblem& problem)
{
    return problem.Fault == StorageFault::Full
               ? Notice("storage.start.full.header", problem, "storage.start.full", "",
                        "storage.start.full.cache")
               : Notice("storage.start.unwritable.header", problem, "", "storage.start.unwritable", nullptr,
                        "storage.start.unwritable.cache");
}

} // namespace Tovrik
