#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

enum class PrioritizationStrategy {
    /// Packaged copies are not looked at.
    RemoteOnly,
    /// A packaged copy serves only if it is the very bundle that the server lists.
    PrioritizeRemote,
    /// A packaged copy is tried first, whatever the server lists.
    PrioritizePackaged
};

/// Where the asset bundle service finds its bundles, and how they are named.
class AssetBundleServiceConfiguration {
public:
    AssetBundleServiceConfiguration& SetBaseUri(std::string uri) { return SetBaseUris({std::move(uri)}); }
    AssetBundleServiceConfiguration& SetBaseUris(std::vector<std::string> uris);
    AssetBundleServiceConfiguration& SetPrioritizationStrategy(PrioritizationStrategy strategy);
    AssetBundleServiceConfiguration& AppendHashToBundleNames(bool append);
    AssetBundleServiceConfiguration& UseLowerCasePlatformName(bool lowerCase);
    AssetBundleServiceConfiguration& SetManifestName(std::string name);
    AssetBundleServiceConfiguration& UnloadAllLoadedObjectsOnDispose(bool unload);

    /// The running platform's folder.
    std::string PlatformName() const;
    /// The platform's name unless another was set.
    std::string ManifestName() const;
    /// Each base address with the platform's folder and a final "/".
    std::vector<std::string> FormattedBaseUris() const;

    /// Tried in turn for the manifest.
    std::vector<std::string> BaseUris;
    PrioritizationStrategy DefaultPrioritizationStrategy = PrioritizationStrategy::RemoteOnly;
    bool UseHash = false;
    bool UseLowerCase = false;
    /// Whether each start asks the server for the manifest although one is cached.
    bool FreshManifest = true;
    bool UnloadOnDispose = true;

private:
    std::string manifestName;
};

namespace Utility {

/// The bundle folder of a platform, given as the engine names it.
std::string GetPlatformForAssetBundles(std::string_view platform);
std::string GetPlatformName();

} // namespace Utility

} // namespace Tovrik
