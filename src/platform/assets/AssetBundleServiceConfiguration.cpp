/*
 * Stores the service's settings through chained setters and derives the platform folder, manifest
 * name and base addresses from them. Derived values are computed anew at each call, so the setters
 * may run in any order. The engine's platform name is mapped to a folder name, lowered if asked,
 * and then used both in the addresses and as the default manifest name.
 */
#include "platform/assets/AssetBundleServiceConfiguration.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"

namespace Tovrik {

AssetBundleServiceConfiguration& AssetBundleServiceConfiguration::SetBaseUris(std::vector<std::string> uris)
{
    BaseUris = std::move(uris);
    return *this;
}

AssetBundleServiceConfiguration&
AssetBundleServiceConfiguration::SetPrioritizationStrategy(PrioritizationStrategy strategy)
{
    DefaultPrioritizationStrategy = strategy;
    return *this;
}

AssetBundleServiceConfiguration& AssetBundleServiceConfiguration::AppendHashToBundleNames(bool append)
{
    UseHash = append;
    return *this;
}

AssetBundleServiceConfiguration& AssetBundleServiceConfiguration::UseLowerCasePlatformName(bool lowerCase)
{
    UseLowerCase = lowerCase;
    return *this;
}

AssetBundleServiceConfiguration& AssetBundleServiceConfiguration::SetManifestName(std::string name)
{
    manifestName = std::move(name);
    return *this;
}

AssetBundleServiceConfiguration& AssetBundleServiceConfiguration::UnloadAllLoadedObjectsOnDispose(bool unload)
{
    UnloadOnDispose = unload;
    return *this;
}

std::string AssetBundleServiceConfiguration::PlatformName() const
{
    std::string name = Utility::GetPlatformName();
    // Lowering follows the folder lookup, whose keys are case-sensitive: "Windows" becomes
    // "StandaloneWindows" and then "standalonewindows".
    if (UseLowerCase)
        std::ranges::transform(name, name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string AssetBundleServiceConfiguration::ManifestName() const
{
    // An empty name counts as not set. A name that was set is returned as given, untouched by
    // `UseLowerCase`.
    return manifestName.empty() ? PlatformName() : manifestName;
}

std::vector<std::string> AssetBundleServiceConfiguration::FormattedBaseUris() const
{
    std::vector<std::string> uris;
    // On Linux both "content" and "content/" give "content/StandaloneLinux/", so a file name can
    // be appended directly.
    for (const std::string& uri : BaseUris)
        uris.push_back(uri + (uri.ends_with('/') ? "" : "/") + PlatformName() + '/');
    return uris;
}

std::string Utility::GetPlatformForAssetBundles(std::string_view platform)
{
    // Every other platform's folder has the platform's own name.
    static const std::map<std::string_view, std::string_view> FOLDERS{
        {"macOS", "StandaloneOSX"}, {"Windows", "StandaloneWindows"}, {"Linux", "StandaloneLinux"}};
    // Only an exact match is translated; "windows" would come back unchanged.
    const auto found = FOLDERS.find(platform);
    return std::string(found == FOLDERS.end() ? platform : found->second);
}

std::string Utility::GetPlatformName()
{
    return GetPlatformForAssetBundles(Application::PlatformName());
}

} // namespace Tovrik
