#pragma once

#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/BundleFormat.h"

namespace Tovrik {

/// The bundles of one content build by file name, each with its content hash and all that it needs.
class AssetBundleManifest {
public:
    static constexpr std::string_view ASSET_KIND = BundleFormat::MANIFEST_KIND;
    static constexpr std::string_view ASSET_NAME = BundleFormat::MANIFEST_NAME;

    /// Throws for a manifest with a malformed entry, or a bundle without a hash to check it against.
    static std::shared_ptr<AssetBundleManifest> FromAsset(const Asset& asset);

    /// Both are empty for a bundle that is not listed.
    std::string GetAssetBundleHash(std::string_view name) const;
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    std::vector<std::string> GetAllAssetBundles() const;

private:
    struct Entry {
        std::string Name;
        std::string Hash;
        std::vector<std::string> Dependencies;
    };

    Entry Find(std::string_view name) const;

    std::vector<Entry> entries;
};

} // namespace Tovrik
