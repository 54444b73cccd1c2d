#pragma once

#include "core/logging/LogEntry.h"
#include "runtime/Subscription.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Tovrik {

/// Writes entries to the platform's log: the filled message, then the exception, and for errors the stack.
/// It writes the engine's own warnings and errors there too, which the engine stops printing as soon as
/// anybody listens to them.
class NativeLogPublisher final : public ILogPublisher {
public:
    using LineWriter = std::function<void(LogLevel, std::string_view loggerName, std::string_view line)>;

    /// A message of this length or more is written line by line.
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 4096;

    explicit NativeLogPublisher(LineWriter writeLine);

    /// A writer to standard error and to `file`. A file that has reached `maxBytes` replaces the one that
    /// ends in ".1" and a new one begins. Trouble with the file never reaches the caller.
    static LineWriter WriterTo(std::filesystem::path file, std::size_t maxBytes = 1 << 20);

    void Publish(const LogEntry& log) override;
    void Dispose() override { engineMessages.Dispose(); }

private:
    void Write(LogLevel level, std::string_view loggerName, std::string_view message) const;

    LineWriter writeLine;
    Subscription engineMessages;
};

/// Hands entries to the engine's log, for tools that watch only that.
class ConsoleLogPublisher : public ILogPublisher {
public:
    void Publish(const LogEntry& log) override;
};

} // namespace Tovrik
