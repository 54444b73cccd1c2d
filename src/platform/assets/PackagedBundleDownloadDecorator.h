#pragma once

#include "platform/assets/AssetBundleDownloader.h"
#include "platform/assets/AssetBundleServiceConfiguration.h"

namespace Tovrik {

class AssetBundleManifest;

/// Serves a bundle from the copies packaged with the game where the strategy allows it, and passes
/// every other command on.
class PackagedBundleDownloadDecorator final : public IAssetBundleDownloadHandler {
public:
    PackagedBundleDownloadDecorator(std::string remoteManifestName, const std::string& platformName,
                                    std::shared_ptr<IAssetBundleDownloadHandler> decorated,
                                    PrioritizationStrategy strategy, QelLogger& logger);

    Task<QelAssetBundlePtr> HandleAsync(AssetBundleDownloadCommand command, CancellationToken token) override;

    /// The packaged manifest; null when nothing is packaged.
    const std::shared_ptr<AssetBundleManifest>& GetManifest() const { return manifest; }

private:
    bool BundleAvailableInPackage(const std::string& bundleName, const std::string& hash) const;
    std::shared_ptr<Bundle> OpenPackaged(const std::string& name) const;

    /// A resource path.
    std::string fullBundlePath;
    std::shared_ptr<IAssetBundleDownloadHandler> decorated;
    std::string remoteManifestName;
    std::shared_ptr<AssetBundleManifest> manifest;
    PrioritizationStrategy currentStrategy;
    QelLogger& logger;
};

} // namespace Tovrik
