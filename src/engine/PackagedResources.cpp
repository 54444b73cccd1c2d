/*
 * Finds packaged files by resource path and decodes them into assets, which are cached by kind and
 * path. A load that misses the cache tries the kind's formats in turn through `Find`, which looks
 * in the overlay folder before the packaged resources. Changing the overlay also empties the
 * cache, since a cached asset may have come from the folder used before.
 */
#include "engine/PackagedResources.h"

#include <map>

#include "engine/BundleFormat.h"
#include "engine/Files.h"
#include "engine/Folders.h"

namespace Tovrik {
namespace {

namespace fs = std::filesystem;

class PackagedAssets final : public AssetSource {
public:
    void Clear() { loaded.clear(); }

private:
    std::shared_ptr<void> LoadDecoded(const AssetDecoder& decoder, std::string_view path) override
    {
        // The kind is part of the key because a path has no extension and may name assets of
        // several kinds.
        const std::pair key{std::string(decoder.Kind), std::string(path)};
        if (const auto found = loaded.find(key); found != loaded.end())
            return found->second;

        // The format outranks the folder: a packaged file of an earlier format wins over an
        // overlay file of a later one. A file that cannot be read passes the turn to the next
        // format.
        for (const std::string_view format : BundleFormat::FormatsOf(decoder.Kind)) {
            const auto file = PackagedResources::Find(path, {format});
            if (auto bytes = file ? Files::Read(*file) : std::nullopt) {
                // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
                const std::string_view name = path.substr(path.rfind('/') + 1);
                const auto kept = std::make_shared<const std::string>(std::move(*bytes));
                return loaded[key] = decoder.Decode({name, format, *kept, *this, kept});
            }
        }
        // A miss is not cached, so the next load searches again.
        return nullptr;
    }

    std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> loaded;
};

PackagedAssets packaged;
fs::path overlay;

} // namespace

AssetSource& AssetSource::Packaged()
{
    return packaged;
}

std::optional<fs::path> PackagedResources::Find(std::string_view path,
                                                std::initializer_list<std::string_view> extensions)
{
    // Paths are also built from ids in downloaded data.
    if (!Files::IsContainedName(path))
        return std::nullopt;
    for (const fs::path& root : {overlay, Folders::Resources()}) {
        if (root.empty())
            continue;
        for (const std::string_view extension : extensions) {
            // The extension is appended, not replaced, so "icon.v2" with "svg" becomes
            // "icon.v2.svg".
            fs::path file = root / std::string(path).append(extension.empty() ? "" : ".").append(extension);
            if (std::error_code error; fs::is_regular_file(file, error))
                return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> PackagedResources::LoadText(std::string_view path)
{
    const auto file = Find(path, {"txt", "json"});
    return file ? Files::Read(*file) : std::nullopt;
}

void PackagedResources::UseOverlay(const fs::path& folder)
{
    overlay = folder;
    ClearCache();
}

void PackagedResources::ClearCache()
{
    packaged.Clear();
}

} // namespace Tovrik
