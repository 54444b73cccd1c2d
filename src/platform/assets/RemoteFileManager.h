#pragma once

#include <deque>
#include <functional>

#include "platform/assets/Cache.h"
#include "runtime/Subscription.h"

namespace Tovrik {

class QelLogger;
struct HttpResponse;

/// Downloads small text files, four at a time, inflates those whose address ends in ".gz", and answers
/// from its cache whatever it has downloaded before. A file whose name carries the hash of its content
/// ("strings-english-<hash>.txt.gz") is checked against it as it arrives and whenever the cache answers:
/// a damaged copy is downloaded again. A callback may dispose or destroy the manager.
class RemoteFileManager {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// The most that a compressed file may inflate to.
    static constexpr std::size_t MAX_TEXT_SIZE = 32 << 20;

    /// Without a base address, paths are full addresses.
    explicit RemoteFileManager(std::string baseUri = "");

    /// Starts in the next frame. Exactly one callback is called, unless the manager is disposed first.
    void GetFile(std::string_view path, TextCallback onComplete, TextCallback onError);

    void Dispose();

private:
    struct RemoteFileProgress {
        std::string Url;
        TextCallback OnComplete;
        TextCallback OnError;
    };

    void Tick();
    void Start(const RemoteFileProgress& file);
    void OnResponse(const RemoteFileProgress& file, const HttpResponse& response);
    void Fail(const RemoteFileProgress& file, std::int64_t code, std::string_view error,
              std::string_view body);

    std::string baseUri;
    std::deque<RemoteFileProgress> queuedFiles;
    int downloadsInProgress = 0;
    Cache cache;
    QelLogger& logger;
    Lifetime lifetime;
};

} // namespace Tovrik
