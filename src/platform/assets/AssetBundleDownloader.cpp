/*
 * Downloads a bundle, checks it and keeps the cache in step, trying again where that may help.
 * HandleAsync runs the attempts: Fetch waits for a free slot and reads from the cache or the
 * server, then Open checks the bytes and stores or drops the cached copy. RevisionOf decides for
 * all of them whether the cache takes part, so setting cachingDisabled switches it off everywhere
 * at once. Both coroutines hold a shared pointer to the downloader, which therefore has to be
 * owned by one.
 */
#include "platform/assets/AssetBundleDownloader.h"

#include "core/logging/QelLogger.h"
#include "engine/BundleCache.h"
#include "engine/BundleFormat.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "runtime/Scheduler.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr int MAX_SIMULTANEOUS_DOWNLOADS = 4;
// Retries after the first attempt, so a server that keeps answering 503 is asked four times.
constexpr int MAX_RETRIES = 3;
constexpr int RETRY_SECONDS = 1;
constexpr std::array<std::int64_t, 1> RETRY_ON_ERRORS{503};

// Cancelling cuts the wait short, and the check after it turns that into an exception instead of
// another attempt.
Task<> WaitToRetry(CancellationToken token)
{
    co_await Scheduler::Timer(TimeSpan::FromSeconds(RETRY_SECONDS)).Merge(token.Cancelled());
    token.ThrowIfCancellationRequested();
}

// A cancelled request is answered with an error response, so the caller does not wait for the
// server.
Observable<HttpResponse> FromServer(const std::string& url, const CancellationToken& token)
{
    return Http::Request({.Url = url, .MaxResponseSize = BundleFormat::MAX_SIZE})
        .Merge(token.Cancelled().Select([] { return HttpResponse{.Error = "Request aborted"}; }));
}

/// A file that has become unreadable is answered as empty, which is taken for a damaged cache.
Observable<HttpResponse> FromCache(const std::string& name, const std::string& revision)
{
    return Scheduler::NextFrame().Select(
        [=] { return HttpResponse{.Code = 200, .Body = BundleCache::Read(name, revision).value_or("")}; });
}

} // namespace

// Ends the address with exactly one added slash if it has none, so that a bundle name can simply
// be appended: "a/b" becomes "a/b/".
AssetBundleDownloader::AssetBundleDownloader(std::string baseUri, QelLogger& logger)
    : baseUri(baseUri.ends_with('/') ? baseUri : baseUri + '/'), logger(logger)
{}

Task<QelAssetBundlePtr> AssetBundleDownloader::HandleAsync(AssetBundleDownloadCommand command,
                                                           CancellationToken token)
{
    const auto alive = shared_from_this();
    const std::string url = baseUri + command.BundleName;
    // The name becomes part of both the address and the cache key, so it is checked before either
    // is used.
    if (!Files::IsContainedName(command.BundleName)) {
        logger.Error("Error downloading [{0}]: [{1}]", url, "The name leaves the bundle folder");
        co_return NullAssetBundle::Instance();
    }

    for (int retryCount = 0;; ++retryCount) {
        // Asked before the wait, so that each of several damaged files gets its second attempt.
        const bool mayBlameCache = !cachingDisabled;
        const HttpResponse response = co_await Fetch(command, token);
        if (response.IsNetworkError()) {
            logger.Error("Error downloading [{0}]: [{1}]", url, response.Error);
            co_return NullAssetBundle::Instance();
        }

        if (response.IsHttpError()) {
            // Only a listed code is worth another try: a 404 ends here at once, a 503 when
            // retryCount is 3. Attempts spent on a damaged cache count as well.
            if (retryCount >= MAX_RETRIES || std::ranges::count(RETRY_ON_ERRORS, response.Code) == 0 ||
                token.IsCancellationRequested()) {
                logger.Error("Error downloading [{0}]: [{1}] [{2}]", url, response.Code, response.Error);
                co_return NullAssetBundle::Instance();
            }
            logger.Warning("Error downloading [{0}]: [{1}] [{2}]", url, response.Code, response.Error);
            logger.Warning("Retrying [{0}] in [{1}] seconds...", url, RETRY_SECONDS);
        } else {
            const QelAssetBundlePtr bundle = Open(command, response.Body);
            if (bundle->IsValid())
                co_return bundle;
            if (!mayBlameCache) {
                logger.Warning(
                    "There was no error downloading [{0}] but the bundle is invalid.  Caching has already "
                    "been disabled, not sure there's anything else that can be done.  Returning...",
                    url);
                co_return bundle;
            }
            logger.Warning(
                "There was no error downloading [{0}] but the bundle is invalid.  Assuming there's something "
                "wrong with the cache folder, retrying with cache disabled now and for future requests...",
                url);
            // Set only after Open, which needs the revision to drop the damaged entry. Nothing
            // sets it back, so this downloader stays without a cache.
            cachingDisabled = true;
        }
        co_await WaitToRetry(token);
    }
}

// The hash takes precedence over the version, and a command with neither is not cached.
std::string AssetBundleDownloader::RevisionOf(const AssetBundleDownloadCommand& command) const
{
    if (cachingDisabled)
        return "";
    return command.Hash.empty() && command.Version != 0 ? BundleCache::RevisionOfVersion(command.Version)
                                                        : command.Hash;
}

void AssetBundleDownloader::LogRequest(const AssetBundleDownloadCommand& command, bool cached) const
{
    const std::string url = baseUri + command.BundleName;
    const char* state = cached ? "cached" : "uncached";
    if (RevisionOf(command).empty())
        logger.Trace("GetAssetBundle [{0}].", url);
    else if (command.Hash.empty())
        logger.Trace("GetAssetBundle [{0}] v[{1}] [{2}].", state, command.Version, url);
    else
        logger.Trace("GetAssetBundle [{0}] [{1}] [{2}].", state, url, command.Hash);
}

// Takes the command by value because the coroutine may be suspended for long. Cached reads use up
// a slot too.
Task<HttpResponse> AssetBundleDownloader::Fetch(AssetBundleDownloadCommand command, CancellationToken token)
{
    const auto alive = shared_from_this();
    const auto turn = Scheduler::WaitUntil([this] { return requestsInFlight < MAX_SIMULTANEOUS_DOWNLOADS; });
    co_await turn.Merge(token.Cancelled());
    token.ThrowIfCancellationRequested();
    ++requestsInFlight;
    // Gives the slot back on every way out, exceptions included. It is destroyed before `alive`,
    // so the counter still exists then.
    const Subscription slot([this] { --requestsInFlight; });

    // Read after the wait for a slot, so that a request that was queued when caching was switched
    // off goes to the server.
    const std::string revision = RevisionOf(command);
    const bool cached = !revision.empty() && BundleCache::Has(command.BundleName, revision);
    LogRequest(command, cached);
    const auto answer =
        cached ? FromCache(command.BundleName, revision) : FromServer(baseUri + command.BundleName, token);
    co_return co_await answer;
}

// Bytes with the wrong hash are not even opened; they count as damaged, and the cached copy is
// dropped. The result is never null, but wraps a null bundle on failure.
QelAssetBundlePtr AssetBundleDownloader::Open(const AssetBundleDownloadCommand& command,
                                              const std::string& bytes) const
{
    const bool isAsListed = command.Hash.empty() || BundleFormat::ContentHash(bytes) == command.Hash;
    const std::shared_ptr<Bundle> bundle = isAsListed ? Bundle::Open(bytes) : nullptr;

    if (const std::string revision = RevisionOf(command); !revision.empty()) {
        if (!bundle)
            BundleCache::Drop(command.BundleName, revision);
        else if (!BundleCache::Has(command.BundleName, revision))
            BundleCache::Store(command.BundleName, revision, bytes);
        // Earlier builds are never asked for again. The service looks after the manifest's versions.
        if (bundle && !command.Hash.empty())
            BundleCache::DropOthers(command.BundleName, revision);
    }
    return std::make_shared<QelAssetBundle>(bundle, logger);
}

} // namespace Tovrik
