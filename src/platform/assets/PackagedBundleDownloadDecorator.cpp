/*
 * Answers download commands from packaged bundles where it can, and otherwise hands them to the
 * wrapped handler. The constructor loads the packaged manifest once; without it, no packaged copy
 * is used. For each command the strategy and the hashes decide whether a packaged copy qualifies,
 * and only then is it opened. A copy that does not open leads to the wrapped handler instead of a
 * failure.
 */
#include "platform/assets/PackagedBundleDownloadDecorator.h"

#include "core/logging/QelLogger.h"
#include "engine/Files.h"
#include "engine/PackagedResources.h"
#include "platform/assets/AssetBundleManifest.h"
#include "runtime/Scheduler.h"

namespace Tovrik {

PackagedBundleDownloadDecorator::PackagedBundleDownloadDecorator(
    std::string remoteManifestName, const std::string& platformName,
    std::shared_ptr<IAssetBundleDownloadHandler> decorated, PrioritizationStrategy strategy,
    QelLogger& logger)
    : fullBundlePath("Bundles/" + platformName), decorated(std::move(decorated)),
      remoteManifestName(std::move(remoteManifestName)), currentStrategy(strategy), logger(logger)
{
    // The manifest's bundle is named like its folder, as in
    // "Bundles/StandaloneLinux/StandaloneLinux". This string serves the log only, since
    // `OpenPackaged` builds the path itself.
    const std::string manifestPath = fullBundlePath + '/' + platformName;
    if (const auto bundle = OpenPackaged(platformName)) {
        logger.Trace("Retrieved the packaged manifest from [{manifestPath}].",
                     Named("manifestPath", manifestPath));
        // Stays null if the bundle lacks the asset, which switches packaged copies off just as a
        // missing bundle does.
        manifest = bundle->Load<AssetBundleManifest>(AssetBundleManifest::ASSET_NAME);
    } else {
        logger.Warning("No packaged manifest at [{manifestPath}], switching packaged bundles off.",
                       Named("manifestPath", manifestPath));
    }
}

Task<QelAssetBundlePtr> PackagedBundleDownloadDecorator::HandleAsync(AssetBundleDownloadCommand command,
                                                                     CancellationToken token)
{
    // A command that is already cancelled completes at once with an invalid bundle, and neither
    // the package nor the wrapped handler is asked.
    if (token.IsCancellationRequested())
        return Task<QelAssetBundlePtr>::FromResult(std::make_shared<QelAssetBundle>(nullptr, logger));

    if (BundleAvailableInPackage(command.BundleName, command.Hash)) {
        logger.Trace("Attempting to use the packaged copy [{request}].",
                     Named("request", fullBundlePath + '/' + command.BundleName));
        // Opening can still fail, because availability was judged without touching the file: under
        // PrioritizePackaged even a bundle that was never packaged gets this far.
        if (const auto bundle = OpenPackaged(command.BundleName)) {
            logger.Trace("Used the packaged copy of [{bundleName}].",
                         Named("bundleName", command.BundleName));
            // Like a download it arrives in a later frame, so that callers meet one order of events.
            QelAssetBundlePtr result = std::make_shared<QelAssetBundle>(bundle, logger);
            return Task<QelAssetBundlePtr>::From(Scheduler::NextFrame().Select([result] { return result; }));
        }
        logger.Debug("The packaged request for [{bundleName}] failed, using standard download.",
                     Named("bundleName", command.BundleName));
    }
    return decorated->HandleAsync(command, token);
}

bool PackagedBundleDownloadDecorator::BundleAvailableInPackage(const std::string& bundleName,
                                                               const std::string& hash) const
{
    if (!manifest) {
        logger.Trace("There is no packaged manifest, using standard download.");
        return false;
    }
    // Has to precede the strategy test. If both manifests have the same name, PrioritizePackaged
    // would otherwise answer the request for the remote manifest with the packaged one.
    if (bundleName == remoteManifestName) {
        logger.Trace("Attempting to download manifest file, using standard download.");
        return false;
    }
    // Under PrioritizeRemote a packaged hash "a1" serves a command for "a1" but not one for "b2";
    // under PrioritizePackaged the comparison has no effect on the result. RemoteOnly has no
    // branch of its own and would act like PrioritizeRemote, so whoever wants no packaged copies
    // must leave this decorator out.
    if (manifest->GetAssetBundleHash(bundleName) == hash ||
        currentStrategy == PrioritizationStrategy::PrioritizePackaged)
        return true;
    logger.Trace("The hash of [{bundleName}] does not match the packaged one, using standard download.",
                 Named("bundleName", bundleName));
    return false;
}

std::shared_ptr<Bundle> PackagedBundleDownloadDecorator::OpenPackaged(const std::string& name) const
{
    const auto file = PackagedResources::Find(fullBundlePath + '/' + name, {""});
    auto bytes = file ? Files::Read(*file) : std::nullopt;
    // A file that is not found and one that cannot be read both end as null, so `HandleAsync`
    // needs a single test.
    return bytes ? Bundle::Open(std::move(*bytes)) : nullptr;
}

} // namespace Tovrik
