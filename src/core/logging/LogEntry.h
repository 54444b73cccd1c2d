#pragma once

#include "core/logging/LogLevel.h"
#include "core/logging/StackTraceUtilities.h"
#include "runtime/Time.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tovrik {

/// Keys with their values as text, in the order in which they were given.
using LogPairs = std::vector<std::pair<std::string, std::string>>;

/// One line of the log. The message stays a template beside its arguments, so that the remote log service
/// can group the entries that come from one place.
struct LogEntry {
    std::string LoggerName;
    LogPairs Args;
    LogPairs CommonProperties;
    Tovrik::LogLevel LogLevel = Tovrik::LogLevel::Info;
    std::string Message;
    DateTime Timestamp;
    std::optional<CallStack> StackTrace;
    /// The attached exception in full: its type, its message and those of the ones nested in it.
    std::optional<std::string> Exception;
    /// Where the engine says that an uncaught exception came from.
    std::optional<std::string> EngineStackTrace;

    /// The message with each "{key}" replaced by its value, one argument after the other.
    std::string GetFormattedMessage() const;

    /// The captured stack, or else the engine's, a frame to a line.
    std::vector<std::string> StackLines() const;

    std::string ToString() const;

    /// One valid JSON object on one line, whatever the texts hold. Their line breaks are dropped.
    std::string GetJsonString() const;
};

/// Where log entries are written out.
class ILogPublisher {
public:
    virtual ~ILogPublisher() = default;

    virtual void Publish(const LogEntry& log) = 0;
    virtual void Dispose() {}
};

} // namespace Tovrik
