#pragma once

#include "core/logging/LogEntry.h"
#include "runtime/Subscription.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

struct HttpResponse;

/// Queues entries and posts them to the remote log service's bulk endpoint as JSON lines, one batch at a
/// time with a pause between. A batch that fails is dropped.
class LogglyLogPublisher final : public ILogPublisher {
public:
    /// Milliseconds from the end of one pass to the start of the next.
    static constexpr int LOG_FREQUENCY = 5000;

    /// `baseAddress` is the service's scheme and host, without a final slash.
    LogglyLogPublisher(std::string_view baseAddress, std::string apiToken,
                       const std::vector<std::string>& tags, LogLevel minimumLevel);

    void Publish(const LogEntry& log) override;

    /// Stops for good. What is still queued is not sent.
    void Dispose() override;

    /// Whether the service is asked not to record the player's address; it is unless told otherwise.
    LogglyLogPublisher& MaskIpAddress(bool isMasked);

private:
    void Pause();
    void ProcessQueue();
    void ReportFailure(const HttpResponse& response) const;

    std::string apiToken;
    std::string uri;
    LogLevel minimumLevel;
    bool maskIpAddress = true;
    bool disposed = false;
    std::vector<LogEntry> queuedLogEntries;
    Subscription pause;
    Subscription upload;
};

} // namespace Tovrik
