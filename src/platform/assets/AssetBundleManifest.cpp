/*
 * Parses the JSON manifest into a list of entries and answers questions about a bundle from it.
 * FromAsset either returns a complete manifest or throws, so one bad entry rejects them all.
 * Lookups go through Find, and they return copies that stay valid without the manifest.
 */
#include "platform/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

namespace Tovrik {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromAsset(const Asset& asset)
{
    auto manifest = std::make_shared<AssetBundleManifest>();
    const nlohmann::json document = nlohmann::json::parse(asset.Bytes);
    // A missing key throws as well, even for a bundle with no dependencies, which needs an empty
    // list.
    for (const nlohmann::json& item : document.at("Bundles")) {
        Entry entry;
        item.at("Name").get_to(entry.Name);
        item.at("Hash").get_to(entry.Hash);
        item.at("Dependencies").get_to(entry.Dependencies);
        if (!BundleFormat::IsContentHash(entry.Hash))
            throw std::runtime_error("The manifest has no valid hash for the bundle [" + entry.Name + "].");
        manifest->entries.push_back(std::move(entry));
    }
    return manifest;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view name) const
{
    return Find(name).Hash;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const
{
    return Find(name).Dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.push_back(entry.Name);
    return names;
}

// Compares names exactly, case included, and takes the first of any duplicates. An unknown name
// yields an empty entry, not an error.
AssetBundleManifest::Entry AssetBundleManifest::Find(std::string_view name) const
{
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    return found == entries.end() ? Entry() : *found;
}

} // namespace Tovrik
