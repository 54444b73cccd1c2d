#pragma once

#include "platform/assets/QelAssetBundle.h"
#include "runtime/Task.h"

namespace Tovrik {

struct HttpResponse;

struct AssetBundleDownloadCommand {
    /// The file name below the platform's folder.
    std::string BundleName;
    /// What the file's content hash must be, and its key in the cache; empty for none.
    std::string Hash;
    /// Its key in the cache when there is no hash; 0 for none.
    unsigned Version = 0;
};

template <class Command, class Result>
class IAsyncCommandHandler {
public:
    virtual ~IAsyncCommandHandler() = default;
    virtual Task<Result> HandleAsync(Command command, CancellationToken token) = 0;
};

/// A link of the download chain. A failure is an invalid bundle; only a cancellation is an exception.
using IAssetBundleDownloadHandler = IAsyncCommandHandler<AssetBundleDownloadCommand, QelAssetBundlePtr>;

/// Fetches bundles from one base address, four at a time and through the bundle cache. It tries a busy
/// server again, and gives up on the cache after the first bundle that arrives unusable.
class AssetBundleDownloader final : public IAssetBundleDownloadHandler,
                                    public std::enable_shared_from_this<AssetBundleDownloader> {
public:
    AssetBundleDownloader(std::string baseUri, QelLogger& logger);

    Task<QelAssetBundlePtr> HandleAsync(AssetBundleDownloadCommand command, CancellationToken token) override;

private:
    /// The command's key in the cache; empty when the cache is not to be used.
    std::string RevisionOf(const AssetBundleDownloadCommand& command) const;
    void LogRequest(const AssetBundleDownloadCommand& command, bool cached) const;
    Task<HttpResponse> Fetch(AssetBundleDownloadCommand command, CancellationToken token);
    QelAssetBundlePtr Open(const AssetBundleDownloadCommand& command, const std::string& bytes) const;

    std::string baseUri;
    bool cachingDisabled = false;
    int requestsInFlight = 0;
    QelLogger& logger;
};

} // namespace Tovrik
