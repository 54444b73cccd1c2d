/*
 * Works through a queue of text downloads once a frame. `Tick` takes files from the front, `Start`
 * answers from the cache or sends a request, and `OnResponse` inflates, checks, caches and
 * delivers the text. The frame subscription and the requests all belong to `lifetime`, so
 * disposing it ends them together. Since callbacks may destroy the manager, each is the last step
 * of its path, with no member used after it.
 */
#include "platform/assets/RemoteFileManager.h"

#include "core/logging/QelLogger.h"
#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Http.h"
#include "runtime/Format.h"
#include "runtime/Scheduler.h"

namespace Tovrik {
namespace {

constexpr int MAX_SIMULTANEOUS_DOWNLOADS = 4;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The content hash that a served file's name carries before its extensions, as in
/// "strings-english-<hash>.txt.gz"; empty for a name without one.
std::string_view HashInName(std::string_view url)
{
    const std::string_view name = url.substr(url.find_last_of("/\\") + 1);
    constexpr std::size_t LENGTH = 32;
    // Tries the dashes from right to left until one is followed by a hash that a dot or the end of
    // the name closes. In "menu-<hash>-x.txt" neither dash qualifies, so the name counts as having
    // none. Stopping at 0 keeps `mark - 1` from wrapping to `npos`, which would start the search
    // over from the end.
    for (std::size_t mark = name.rfind('-'); mark != name.npos && mark > 0;
         mark = name.rfind('-', mark - 1)) {
        const std::string_view hash = name.substr(mark + 1, LENGTH);
        const std::size_t end = mark + 1 + LENGTH;
        if (BundleFormat::IsContentHash(hash) && (end == name.size() || name[end] == '.'))
            return hash;
    }
    return {};
}

/// Whether the text is the one that its name promises, before or after its byte order mark was dropped.
bool MatchesItsName(std::string_view url, std::string_view text)
{
    const std::string_view hash = HashInName(url);
    // A name without a hash passes unchecked. The second comparison is for cached texts:
    // `OnResponse` stores them without their mark, so a file that was served with one matches only
    // once it is put back.
    return hash.empty() || BundleFormat::ContentHash(text) == hash ||
           BundleFormat::ContentHash(std::string(BYTE_ORDER_MARK).append(text)) == hash;
}

} // namespace

// An empty base stays empty, because an added slash would spoil the full addresses that are then
// passed as paths.
RemoteFileManager::RemoteFileManager(std::string base)
    : baseUri(base.empty() || base.ends_with('/') || base.ends_with('\\') ? base : base + '/'),
      logger(QelLogger::GetLogger<RemoteFileManager>())
{
    Scheduler::EveryFrame().Subscribe([this] { Tick(); }).AddTo(lifetime);
}

void RemoteFileManager::GetFile(std::string_view path, TextCallback onComplete, TextCallback onError)
{
    const std::string url = baseUri + std::string(path);
    logger.Trace("Adding file [{0}] to queue", url);
    // The file is only queued here, so neither callback runs before `GetFile` returns, even when
    // the cache has the text.
    queuedFiles.push_back({url, std::move(onComplete), std::move(onError)});
}

void RemoteFileManager::Dispose()
{
    lifetime.Dispose();
    queuedFiles.clear();
}

void RemoteFileManager::Tick()
{
    if (queuedFiles.empty())
        return;
    // Guarded, because a callback for a cached file may end this manager in the middle of the loop.
    auto startNext = lifetime.Guard([this] {
        if (downloadsInProgress >= MAX_SIMULTANEOUS_DOWNLOADS)
            return;
        // Moved into a local and off the queue before `Start`, so a callback can add files or
        // destroy the manager without touching the entry in use.
        const RemoteFileProgress file = std::move(queuedFiles.front());
        queuedFiles.pop_front();
        Start(file);
    });
    // The number of turns is fixed beforehand, so files that callbacks add wait for the next
    // frame. Cached files take no download slot, and many can be answered in one frame. With three
    // downloads running and six uncached files waiting, one starts and the other five turns do
    // nothing.
    for (std::size_t waiting = queuedFiles.size(); waiting > 0; --waiting)
        Guarded(startNext);
}

void RemoteFileManager::Start(const RemoteFileProgress& file)
{
    if (const auto text = cache.TryGetFile(file.Url)) {
        if (MatchesItsName(file.Url, *text)) {
            logger.Trace("File [{0}] was found in cache", file.Url);
            if (file.OnComplete)
                file.OnComplete(*text);
            return;
        }
        // A damaged copy would otherwise come back at every start.
        logger.Warning("The cached copy of [{0}] is damaged, downloading it again", file.Url);
        cache.RemoveFile(file.Url);
    }
    logger.Trace("File [{0}] was NOT found in cache, downloading...", file.Url);
    ++downloadsInProgress;
    // `file` is captured by value, since the caller's local is gone when the answer arrives.
    Http::Send({.Url = file.Url}, [this, file](const HttpResponse& response) {
        OnResponse(file, response);
    }).AddTo(lifetime);
}

void RemoteFileManager::OnResponse(const RemoteFileProgress& file, const HttpResponse& response)
{
    // Comes before every exit, so a failed download frees its slot too.
    --downloadsInProgress;
    if (!response.Succeeded())
        return Fail(file, response.Code, response.Error, response.Body);

    logger.Debug("Successfully downloaded [{0}]", file.Url);
    const bool isGzip = file.Url.ends_with(".gz");
    // The hash check below needs the inflated text, as the hash in the name is not that of the
    // compressed bytes. Inflating stops being accepted beyond 32 << 20, or 33,554,432 bytes.
    std::optional<std::string> text =
        isGzip ? Encoding::GzipInflate(response.Body, MAX_TEXT_SIZE) : response.Body;
    if (!text)
        return Fail(file, response.Code, "The file is not gzip, is damaged or inflates too far", "");
    // Checked before the text is stored, so a mismatch reaches `onError` and never the cache.
    if (!MatchesItsName(file.Url, *text))
        return Fail(file, response.Code, "The file does not match the hash in its name", "");
    if (text->starts_with(BYTE_ORDER_MARK))
        text->erase(0, BYTE_ORDER_MARK.size());
    logger.Trace(isGzip ? "File is gzip.  Contents: [{0}]" : "File is standard text.  Contents: [{0}]",
                 *text);

    try {
        // A failed write costs only the cached copy: the caller still gets the text, and a later
        // request downloads it again.
        cache.AddFile(file.Url, *text);
    } catch (const std::exception& error) {
        logger.Warning("Unable to cache [{0}]: [{1}]", file.Url, error.what());
    }
    if (file.OnComplete)
        file.OnComplete(*text);
}

void RemoteFileManager::Fail(const RemoteFileProgress& file, std::int64_t code, std::string_view error,
                             std::string_view body)
{
    // One template serves both the log and the message for the caller; the body goes to the trace
    // log alone.
    constexpr std::string_view MESSAGE = "Error downloading [{0}]: [{1}] [{2}]";
    logger.Error(MESSAGE, file.Url, code, error);
    logger.Trace("File contents: [{0}]", body);
    if (file.OnError)
        file.OnError(Format(MESSAGE, file.Url, code, error));
}

} // namespace Tovrik
