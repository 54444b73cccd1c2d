#include "data/save/StorageNotice.h"

#include "engine/Folders.h"
#include "engine/widgets/RichText.h"
#include "model/Translate.h"
#include "runtime/Format.h"

namespace Tovrik {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MEGABYTE = 1 << 20;

std::string Shown(const fs::path& path)
{
    return RichText::EscapePath(path.string());
}

/// What a write that failed in `problem.Folder` is told as: the game's folder is named as the game's,
/// whichever folder of it on the full disk the write was in.
StorageNotice Notice(const char* header, const StorageProblem& problem, const char* full,
                     const char* unwritable)
{
    if (problem.Fault == StorageFault::Full) {
        fs::path data;
        try {
            data = Folders::Data();
        } catch (const fs::filesystem_error&) {
        }
        const std::string more = StorageNotice::CacheOnTheDisk(problem.Folder);
        if (!data.empty() && Storage::OnOneDisk(problem.Folder, data))
            return {Translate(header), Format(Translate(full), Shown(data)) + more};
        return {Translate(header), Format(Translate(full), Shown(problem.Folder)) + more};
    }
    return {Translate(header), Format(Translate(unwritable), Shown(problem.Folder))};
}

/// A disk that may only be read refuses every write, whatever the rights say.
const char* Refusal(const StorageProblem& problem, const char* unwritable, const char* readOnly)
{
    return problem.Fault == StorageFault::Unwritable && Storage::IsReadOnly(problem.Folder) ? readOnly
                                                                                            : unwritable;
}

} // namespace

StorageNotice StorageNotice::ForSave(const StorageProblem& problem)
{
    if (problem.Fault == StorageFault::Busy)
        return {Translate("storage.save.header"),
                Format(Translate("storage.save.busy"), Shown(problem.Folder))};
    if (problem.Fault == StorageFault::Unknown)
        return {Translate("storage.save.header"),
                Format(Translate("storage.save.failed"), Shown(problem.Folder))};
    return Notice("storage.save.header", problem, "storage.save.full.folder",
                  Refusal(problem, "storage.save.unwritable", "storage.save.readonly"));
}

StorageNotice StorageNotice::ForQuit(const StorageProblem& problem)
{
    if (problem.Fault == StorageFault::Busy)
        return {Translate("storage.save.header"),
                Format(Translate("storage.quit.busy"), Shown(problem.Folder))};
    if (problem.Fault == StorageFault::Unknown)
        return {Translate("storage.save.header"),
                Format(Translate("storage.quit.failed"), Shown(problem.Folder))};
    return Notice("storage.save.header", problem, "storage.quit.full.folder",
                  Refusal(problem, "storage.quit.unwritable", "storage.quit.readonly"));
}

std::string StorageNotice::CacheOnTheDisk(const std::filesystem::path& folder)
{
    fs::path cache;
    try {
        cache = Folders::Cache();
    } catch (const fs::filesystem_error&) {
        return {};
    }
    if (!Storage::OnOneDisk(folder, cache))
        return {};
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(cache, error), end; !error && entry != end;
         entry.increment(error))
        if (std::error_code unread; entry->is_regular_file(unread))
            bytes += entry->file_size(unread);
    if (bytes < MEGABYTE)
        return {};
    // To the nearest megabyte, as much as deleting it frees.
    return "\n\n" + Format(Translate("storage.full.cache"), Shown(cache), (bytes + MEGABYTE / 2) / MEGABYTE);
}

StorageNotice StorageNotice::ForStart(const StorageProblem& problem)
{
    return problem.Fault == StorageFault::Full
               ? Notice("storage.start.full.header", problem, "storage.start.full.folder", "")
               : Notice(Refusal(problem, "storage.start.unwritable.header", "storage.start.readonly.header"),
                        problem, "", Refusal(problem, "storage.start.unwritable", "storage.start.readonly"));
}

} // namespace Tovrik
