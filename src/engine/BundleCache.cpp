#include "engine/BundleCache.h"

#include <fmt/format.h>

#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/Folders.h"

namespace Tovrik::BundleCache {
namespace {

namespace fs = std::filesystem;

/// Escaped and given an ending, no name from a server can be a path.
fs::path FileOf(std::string_view name, std::string_view revision)
{
    if (const std::size_t mark = name.rfind('_');
        mark != name.npos && BundleFormat::IsContentHash(name.substr(mark + 1)))
        name = name.substr(0, mark);
    return Folders::Cache() / "bundles" / (Encoding::PercentEncode(name) + ".revisions") /
           (Encoding::PercentEncode(revision) + ".bundle");
}

} // namespace

std::string RevisionOfVersion(unsigned version)
{
    return fmt::format("{:032x}", version);
}

bool Has(std::string_view name, std::string_view revision)
{
    std::error_code ignored;
    return fs::is_regular_file(FileOf(name, revision), ignored);
}

std::optional<std::string> Read(std::string_view name, std::string_view revision)
{
    return Files::Read(FileOf(name, revision));
}

void Store(std::string_view name, std::string_view revision, std::string_view bytes)
{
    try {
        // A bundle is checked whenever it is read, so it need not wait for the disk.
        Files::WriteCached(FileOf(name, revision), bytes, Files::Flush::No);
    } catch (const fs::filesystem_error&) {
        // It will be downloaded again next time.
    }
}

void Drop(std::string_view name, std::string_view revision)
{
    std::error_code ignored;
    fs::remove(FileOf(name, revision), ignored);
}

void DropOthers(std::string_view name, std::string_view revision)
{
    const fs::path kept = FileOf(name, revision);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(kept.parent_path(), ignored)) {
        if (entry.path() != kept)
            fs::remove(entry.path(), ignored);
    }
}

} // namespace Tovrik::BundleCache
