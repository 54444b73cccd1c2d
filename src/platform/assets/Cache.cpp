/*
 * Keeps each text as a file in one folder, with `EntryOf` turning every address into a path there.
 * Addresses that end in the same file name share an entry, whatever comes before it. Reading and
 * removing treat an unusable name as a missing entry, while adding throws.
 */
#include "platform/assets/Cache.h"

#include "engine/Files.h"
#include "engine/Folders.h"

namespace Tovrik {

namespace fs = std::filesystem;

Cache::Cache(std::string_view pathOverride)
{
    // "/qel/" becomes "qel". With its leading slash kept, the path would count as absolute and
    // replace the cache root when joined to it.
    std::string_view folder = pathOverride.substr(pathOverride.starts_with('/') ? 1 : 0);
    folder.remove_suffix(folder.ends_with('/') ? 1 : 0);
    if (!Files::IsContainedName(folder))
        throw std::invalid_argument("Invalid cache folder: [" + std::string(pathOverride) + "]");
    cachePath = Folders::Cache() / folder;
    // Downloads work without the folder; `AddFile` reports that it is missing.
    std::error_code ignored;
    fs::create_directories(cachePath, ignored);
}

std::optional<std::string> Cache::TryGetFile(std::string_view file) const
{
    const auto entry = EntryOf(file);
    return entry ? Files::Read(*entry) : std::nullopt;
}

void Cache::AddFile(std::string_view file, std::string_view contents) const
{
    const auto entry = EntryOf(file);
    if (!entry)
        throw std::invalid_argument("No file name in [" + std::string(file) + "]");
    Files::WriteCached(*entry, contents);
}

void Cache::RemoveFile(std::string_view file) const
{
    std::error_code ignored;
    // `fs::remove` would also delete an empty folder, hence the check.
    if (const auto entry = EntryOf(file); entry && !fs::is_directory(*entry, ignored))
        fs::remove(*entry, ignored);
}

void Cache::ClearCache() const
{
    std::error_code ignored;
    // If the folder cannot be opened, the iterator equals the end and the loop does nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(cachePath, ignored)) {
        if (!entry.is_directory())
            fs::remove(entry.path());
    }
}

std::optional<fs::path> Cache::EntryOf(std::string_view file) const
{
    // Without a separator the search gives `npos`, and adding one wraps to 0, which keeps the
    // whole text.
    std::string_view name = file.substr(file.find_last_of("/\\") + 1);
    // "texts/menu.txt.gz" is stored as "menu.txt".
    name = name.substr(0, name.rfind('.'));
    if (!Files::IsContainedName(name))
        return std::nullopt;
    return cachePath / name;
}

} // namespace Tovrik
