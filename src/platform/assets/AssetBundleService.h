/*
 * Declares the service's state: a manifest, a download handler, and three tables for loaded
 * bundles, running downloads and hashed names. Requests come in by logical name, while the private
 * calls that fetch and unload take file names and a flag that tells whether they act for a
 * dependency. Loaded and running entries each carry their own reference count. All three tables
 * compare names through one comparer, so a change to it affects every lookup.
 */
#pragma once

#include <map>

#include "platform/assets/AssetBundleDownloader.h"
#include "platform/assets/IAssetBundleService.h"

namespace Tovrik {

// A forward declaration is enough for the `std::shared_ptr` member below; code that reads the
// manifest needs the full type.
class AssetBundleManifest;

/// Where the manifest in use came from.
enum class PrimaryManifestType { None, Remote, RemoteCached, Packaged };

/// Maps logical names to the files of the current content build, downloads each with its dependencies
/// once for all who ask, and counts their references. Without a network it falls back to the manifest of
/// the last start, and then to the packaged one.
class AssetBundleService final : public IAssetBundleService {
public:
    static constexpr std::string_view MANIFEST_VERSION_KEY = "__abm_manifest_version__";

    AssetBundleService();

    void Initialize(const AssetBundleServiceConfiguration& configuration,
                    std::function<void(bool)> onComplete) override;
    void GetBundle(const std::string& bundleName, BundleCallback onComplete,
                   CancellationToken token = {}) override;
    Task<QelAssetBundlePtr> GetBundleAsync(const std::string& bundleName,
                                           CancellationToken token = {}) override;
    void UnloadBundle(const QelAssetBundlePtr& bundle, bool unloadAllLoadedObjects = false,
                      bool force = false) override;
    void Dispose() override;

    // Looks at the manifest alone, so it remains false after an `Initialize` that completed with
    // true but found no manifest.
    bool Initialized() const { return manifest != nullptr; }
    PrimaryManifestType ManifestType() const { return primaryManifestType; }

private:
    struct AssetBundleContainer {
        QelAssetBundlePtr AssetBundle;
        // Starts at one, so a new entry already counts its first holder.
        int References = 1;
        std::vector<std::string> Dependencies;
    };

    struct DownloadInProgressContainer {
        int References = 1;
        CompletionSource<QelAssetBundlePtr> Result;
    };

    // Keys that are equal under this comparer share one entry. It has to stay a strict weak
    // ordering, or lookups in the maps become undefined.
    struct IgnoringCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    template <class T>
    using ByName = std::map<std::string, T, IgnoringCase>;

    Task<> ReportManifest(std::function<void(bool)> onComplete);
    unsigned ChooseManifestVersion(const std::string& manifestName) const;
    Task<> DownloadManifest(std::string manifestName);
    void UseBaseUri(const std::string& uri, const std::string& manifestName);
    void OnManifestDownloaded(IQelAssetBundle& bundle, const std::string& manifestName, unsigned version);
    void GenerateNameHashMaps();
    /// The name itself when hashed names are off.
    std::string GetHashedBundleName(const std::string& bundleName) const;

    Task<> ReportBundle(Task<QelAssetBundlePtr> request, BundleCallback onComplete);
    Task<QelAssetBundlePtr> GetBundleInternalAsync(const std::string& fileName,
                                                   const CancellationToken& token, bool isDependency);
    Task<> ProcessDownloadTasks(std::string fileName, CancellationToken token, bool isDependency);
    void UnloadBundleInternal(const std::string& fileName, bool unloadAllLoadedObjects, bool force,
                              bool isDependency);

    QelLogger& logger;
    AssetBundleServiceConfiguration config;
    std::shared_ptr<AssetBundleManifest> manifest;
    PrimaryManifestType primaryManifestType = PrimaryManifestType::None;
    std::shared_ptr<IAssetBundleDownloadHandler> handler;
    ByName<AssetBundleContainer> activeBundles;
    ByName<DownloadInProgressContainer> downloadsInProgress;
    ByName<std::string> unhashedToHashedBundleNameMap;
    std::optional<Task<>> inProgressManifest;
    // Declared last and so destroyed first, while the tables, handler and manifest above still
    // exist for whatever ends with it.
    Lifetime lifetime;
};

} // namespace Tovrik
