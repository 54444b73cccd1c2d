/*
 * Loads a manifest of the available bundles, then hands out bundles by name and counts their
 * users. Initialize starts the manifest download, which also settles the handler that later
 * requests go through. A requested name is mapped to a file name; that file is listed in
 * downloadsInProgress while it loads and in activeBundles once it is usable, so that requests for
 * one file share one download. Requests add references, and UnloadBundle takes them away until the
 * last one lets the bundle go.
 */
#include "platform/assets/AssetBundleService.h"

#include <ranges>
#include <strings.h>

#include "core/logging/QelLogger.h"
#include "engine/BundleCache.h"
#include "engine/Preferences.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/PackagedBundleDownloadDecorator.h"

namespace Tovrik {

std::shared_ptr<IAssetBundleService> AssetBundleServiceFactory::CreateInstance()
{
    return std::make_shared<AssetBundleService>();
}

// Names that differ only in case compare as equal, since neither is less than the other: a
// container ordered by this finds "UI" under "ui".
bool AssetBundleService::IgnoringCase::operator()(const std::string& a, const std::string& b) const
{
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

AssetBundleService::AssetBundleService() : logger(QelLogger::GetLogger<AssetBundleService>()) {}

// The manifest download is started only if there is none yet. Later calls wait for the same task,
// each with its own callback.
void AssetBundleService::Initialize(const AssetBundleServiceConfiguration& configuration,
                                    std::function<void(bool)> onComplete)
{
    config = configuration;
    if (!inProgressManifest)
        inProgressManifest = DownloadManifest(config.ManifestName());
    ReportManifest(std::move(onComplete)).AddTo(lifetime);
}

// The callback runs outside the try block, so that an exception of its own is not taken for a
// failed download.
Task<> AssetBundleService::ReportManifest(std::function<void(bool)> onComplete)
{
    bool succeeded = true;
    try {
        co_await *inProgressManifest;
    } catch (const std::exception& error) {
        logger.Exception(error);
        succeeded = false;
    }
    if (onComplete)
        onComplete(succeeded);
}

// Without FreshManifest the version stays 1, so a copy cached under it can be used again.
// Otherwise the search starts after the last version that loaded: with 6 stored it tries 7, and if
// the cache already has 7, it settles on 8.
unsigned AssetBundleService::ChooseManifestVersion(const std::string& manifestName) const
{
    if (!config.FreshManifest)
        return 1;
    // A version that the cache has never seen forces a download.
    unsigned version = static_cast<unsigned>(Preferences::GetInt(MANIFEST_VERSION_KEY)) + 1;
    while (BundleCache::Has(manifestName, BundleCache::RevisionOfVersion(version)))
        ++version;
    return version;
}

// Tries the base addresses in turn with the chosen version, then once more with the version before
// it. With version 7 and two addresses that all fail, the attempts are 7 at the first, 7 at the
// second and 6 at the second, after which the failure is accepted.
Task<> AssetBundleService::DownloadManifest(std::string manifestName)
{
    primaryManifestType = PrimaryManifestType::Remote;
    const std::vector<std::string> uris = config.FormattedBaseUris();
    AssetBundleDownloadCommand command{.BundleName = manifestName,
                                       .Version = ChooseManifestVersion(manifestName)};
    // The result is shared by everyone who waits for the manifest, so no single caller may cancel
    // it.
    const CancellationToken never;

    for (std::size_t uriIndex = 0;;) {
        UseBaseUri(uris.at(uriIndex), manifestName);
        const QelAssetBundlePtr bundle = co_await handler->HandleAsync(command, never);
        const bool tryAgain = !bundle->IsValid() && command.Version >= 2;
        if (tryAgain && uriIndex + 1 < uris.size()) {
            logger.Debug("Unable to download manifest from [{0}], attempting [{1}]", uris[uriIndex],
                         uris[uriIndex + 1]);
            ++uriIndex;
        } else if (tryAgain && primaryManifestType != PrimaryManifestType::RemoteCached) {
            // Marks the step back as taken, which limits it to one.
            primaryManifestType = PrimaryManifestType::RemoteCached;
            logger.Debug(
                "Unable to download manifest, attempting to use one previously downloaded (version [{0}]).",
                command.Version);
            // Cannot reach 0, which would mean no cache key, because tryAgain requires at least 2.
            --command.Version;
        } else {
            OnManifestDownloaded(*bundle, manifestName, command.Version);
            co_return;
        }
    }
}

// Builds a new handler for each attempt, so a cache that was given up on in one attempt is tried
// again in the next. The last handler stays and serves the bundles too.
void AssetBundleService::UseBaseUri(const std::string& uri, const std::string& manifestName)
{
    handler = std::make_shared<AssetBundleDownloader>(uri, logger);
    if (config.DefaultPrioritizationStrategy != PrioritizationStrategy::RemoteOnly)
        handler = std::make_shared<PackagedBundleDownloadDecorator>(
            manifestName, config.PlatformName(), handler, config.DefaultPrioritizationStrategy, logger);
}

void AssetBundleService::OnManifestDownloaded(IQelAssetBundle& bundle, const std::string& manifestName,
                                              unsigned version)
{
    if (bundle.IsValid()) {
        // Loaded before the version is stored and the other copies are dropped: if this throws,
        // the older cached manifest is still there for a later fallback.
        manifest = bundle.LoadAsset<AssetBundleManifest>(AssetBundleManifest::ASSET_NAME);
        Preferences::SetInt(MANIFEST_VERSION_KEY, static_cast<int>(version));
        BundleCache::DropOthers(manifestName, BundleCache::RevisionOfVersion(version));
    } else {
        logger.Error("AssetBundle manifest not found.");
        // The decorator exists only when the strategy is not RemoteOnly; without it there is no
        // packaged manifest to turn to.
        if (const auto decorator = std::dynamic_pointer_cast<PackagedBundleDownloadDecorator>(handler)) {
            primaryManifestType = PrimaryManifestType::Packaged;
            manifest = decorator->GetManifest();
            if (manifest)
                logger.Warning("Using the packaged bundle information instead.");
        }
    }

    if (!manifest)
        primaryManifestType = PrimaryManifestType::None;
    else if (config.UseHash)
        GenerateNameHashMaps();
    bundle.Unload(false);
}

// Cuts each name at its last underscore, so "ui_main_4f2a" is found under "ui_main". A name
// without an underscore gets no entry.
void AssetBundleService::GenerateNameHashMaps()
{
    unhashedToHashedBundleNameMap.clear();
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        if (const std::size_t mark = name.rfind('_'); mark != std::string::npos)
            unhashedToHashedBundleNameMap[name.substr(0, mark)] = name;
    }
}

// A name without an entry is only warned about and passed on unchanged, so the request goes ahead
// under that name.
std::string AssetBundleService::GetHashedBundleName(const std::string& bundleName) const
{
    if (!config.UseHash)
        return bundleName;
    if (const auto found = unhashedToHashedBundleNameMap.find(bundleName);
        found != unhashedToHashedBundleNameMap.end())
        return found->second;
    logger.Warning("Unable to find hash for bundle [{0}], this request is likely to fail.", bundleName);
    return bundleName;
}

void AssetBundleService::GetBundle(const std::string& bundleName, BundleCallback onComplete,
                                   CancellationToken token)
{
    ReportBundle(GetBundleAsync(bundleName, std::move(token)), std::move(onComplete)).AddTo(lifetime);
}

// Starts from the null bundle, so that the callback has an object to look at even when the request
// throws or is cancelled.
Task<> AssetBundleService::ReportBundle(Task<QelAssetBundlePtr> request, BundleCallback onComplete)
{
    QelAssetBundlePtr bundle = NullAssetBundle::Instance();
    try {
        bundle = co_await request;
    } catch (const std::exception& error) {
        logger.Exception(error);
    }
    if (onComplete)
        onComplete(bundle);
}

// Too early a call is answered with an invalid bundle, not an exception. Each successful request
// needs its own UnloadBundle.
Task<QelAssetBundlePtr> AssetBundleService::GetBundleAsync(const std::string& bundleName,
                                                           CancellationToken token)
{
    if (!Initialized()) {
        logger.Error("AssetBundleManager must be initialized before you can get a bundle.");
        return Task<QelAssetBundlePtr>::FromResult(std::make_shared<QelAssetBundle>(nullptr, logger));
    }
    // A task of the caller's own, so that dropping or cancelling it does not end the shared one.
    return Task<QelAssetBundlePtr>::From(
        GetBundleInternalAsync(GetHashedBundleName(bundleName), token, false).AsObservable());
}

// Looks for the file among the active bundles, then among the running downloads, and starts a
// download only if it is in neither. The first two cases just raise the reference count.
Task<QelAssetBundlePtr> AssetBundleService::GetBundleInternalAsync(const std::string& fileName,
                                                                   const CancellationToken& token,
                                                                   bool isDependency)
{
    if (const auto active = activeBundles.find(fileName); active != activeBundles.end()) {
        ++active->second.References;
        return Task<QelAssetBundlePtr>::FromResult(active->second.AssetBundle);
    }

    const auto [download, isNew] = downloadsInProgress.try_emplace(fileName);
    // Taken before ProcessDownloadTasks runs, because that erases the entry when it finishes and
    // `download` would then point to nothing.
    Task<QelAssetBundlePtr> result = download->second.Result.GetTask();
    if (isNew)
        ProcessDownloadTasks(fileName, token, isDependency).AddTo(lifetime);
    else
        ++download->second.References;
    return result;
}

// Downloads the file and, for a direct request, its dependencies, then moves the entry from the
// running downloads to the active bundles. The manifest lists all that a bundle needs, so
// dependencies do not look up their own.
Task<> AssetBundleService::ProcessDownloadTasks(std::string fileName, CancellationToken token,
                                                bool isDependency)
{
    // Copied, because the entry is erased before the result is set.
    const CompletionSource<QelAssetBundlePtr> result = downloadsInProgress.at(fileName).Result;
    const std::vector<std::string> dependencies = manifest->GetAllDependencies(fileName);
    const AssetBundleDownloadCommand command{fileName, manifest->GetAssetBundleHash(fileName)};
    const Subscription cancellation = token.Cancelled().Subscribe([result] { result.Cancel(); });

    std::vector<Task<QelAssetBundlePtr>> tasks;
    std::exception_ptr failure;
    try {
        // Must stay the first task, since tasks.front() is read as the bundle itself.
        tasks.push_back(handler->HandleAsync(command, token));
        if (!isDependency) {
            for (const std::string& dependency : dependencies)
                tasks.push_back(GetBundleInternalAsync(dependency, token, true));
        }
        co_await WhenAll(tasks);
    } catch (...) {
        failure = std::current_exception();
    }

    // Read only after the wait, so that requests that joined during the download are counted.
    const int references = downloadsInProgress.at(fileName).References;
    downloadsInProgress.erase(fileName);
    if (failure) {
        result.SetError(failure);
        co_return;
    }
    const QelAssetBundlePtr bundle = tasks.front().Result();
    // A request cancelled meanwhile is already done and is not listed as active. Listing comes
    // before SetResult, so that whoever is waiting finds the bundle active when it resumes.
    if (bundle->IsValid() && !result.IsDone())
        activeBundles[fileName] = {bundle, references, dependencies};
    result.SetResult(bundle);
}

void AssetBundleService::UnloadBundle(const QelAssetBundlePtr& bundle, bool unloadAllLoadedObjects,
                                      bool force)
{
    if (bundle && bundle->IsValid())
        UnloadBundleInternal(GetHashedBundleName(bundle->Name()), unloadAllLoadedObjects, force, false);
}

// Takes away one reference and unloads at zero: with two references the first call leaves one, and
// the second unloads. `force` skips the count, for the dependencies as well.
void AssetBundleService::UnloadBundleInternal(const std::string& fileName, bool unloadAllLoadedObjects,
                                              bool force, bool isDependency)
{
    const auto active = activeBundles.find(fileName);
    if (active == activeBundles.end())
        return;
    logger.Trace("UnloadBundle called for [{0}], [{1}] references.", fileName, active->second.References);
    if (!force && --active->second.References > 0) {
        logger.Trace("Leaving [{0}] loaded, [{1}] references remain.", fileName, active->second.References);
        return;
    }

    // Taken out of the map before the recursive calls change it. The local entry keeps the bundle
    // and its dependency list alive until the end.
    const AssetBundleContainer entry = std::move(activeBundles.extract(active).mapped());
    // A request for an active bundle adds no references to its dependencies, so they are released
    // once, with its last reference, and not at each unload.
    if (!isDependency) {
        for (const std::string& dependency : entry.Dependencies | std::views::reverse)
            UnloadBundleInternal(dependency, unloadAllLoadedObjects, force, true);
    }
    entry.AssetBundle->Unload(unloadAllLoadedObjects);
    logger.Trace("Unloaded [{0}], [{1}] references remain.", fileName, entry.References);
}

// Unloads whatever the counts say. Dependencies have entries of their own, so their lists need not
// be followed.
void AssetBundleService::Dispose()
{
    for (const auto& [name, entry] : activeBundles)
        entry.AssetBundle->Unload(config.UnloadOnDispose);
    activeBundles.clear();
}

} // namespace Tovrik
