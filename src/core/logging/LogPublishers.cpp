#include "core/logging/LogPublishers.h"

#include "core/extensions/Text.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace Tovrik {
namespace {

bool IsFailure(LogLevel level)
{
    return level == LogLevel::Error || level == LogLevel::Exception;
}

LogLevel LevelOf(EngineLogKind kind)
{
    switch (kind) {
    case EngineLogKind::Warning: return LogLevel::Warning;
    case EngineLogKind::Error: return LogLevel::Error;
    case EngineLogKind::Exception: return LogLevel::Exception;
    default: return LogLevel::Debug;
    }
}

/// What the log keeps of itself on a nearly full disk, in each of its two files.
constexpr std::uintmax_t TAIL_BYTES = 64 << 10;

/// Without waiting: a pipe in the log's place that nobody reads would otherwise hold the game up for good.
/// Returns why the line could not be kept, if it could not.
std::optional<std::string> AppendTo(const std::filesystem::path& file, std::string_view line)
{
    const int descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return std::strerror(errno);
    errno = 0;
    const bool written = Files::AppendLine(descriptor, line);
    // A write cut short names no error: the disk had room for part of the line alone.
    const int error = errno != 0 ? errno : ENOSPC;
    ::close(descriptor);
    // A pipe that nobody reads only loses the line.
    if (written || error == EAGAIN)
        return std::nullopt;
    return std::strerror(error);
}

} // namespace

NativeLogPublisher::NativeLogPublisher(LineWriter writeLine) : writeLine(std::move(writeLine))
{
    engineMessages = EngineLog::Messages().Subscribe([this](const EngineLogMessage& message) {
        // Exceptions arrive as entries, by way of the registry.
        if (message.Kind != EngineLogKind::Exception)
            Write(LevelOf(message.Kind), "Engine",
                  message.Origin.empty() ? message.Text : message.Origin + ": " + message.Text);
    });
}

NativeLogPublisher::LineWriter NativeLogPublisher::WriterTo(std::filesystem::path file, std::size_t maxBytes)
{
    // Whether the standard error has been told that the file misses lines, since the last line it kept.
    auto told = std::make_shared<std::atomic<bool>>(false);
    return [file = std::move(file), maxBytes, told](LogLevel level, std::string_view name,
                                                    std::string_view line) {
        const std::string text =
            fmt::format("{} {:<9} {}: {}", Clock::UtcNow().ToString(), ToString(level), name, line);
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);

        // While the disk is nearly full, what room it has is the saves': the log keeps a short tail, and
        // gives back what its older copy took.
        const std::optional<std::uintmax_t> room = Storage::Room(file.parent_path());
        const bool nearlyFull = room && *room < Storage::ROOM_FOR_SAVES;
        std::error_code error;
        const std::filesystem::path older = file.string() + ".1";
        if (std::filesystem::file_size(file, error) >=
                (nearlyFull ? std::min(maxBytes, TAIL_BYTES) : maxBytes) &&
            !error) {
            std::filesystem::rename(file, older, error);
            // The older copy is the game's own, made again at each turn: a folder in its place is kept aside,
            // rather than leave the log to grow without its bound.
            if (error && std::filesystem::is_directory(std::filesystem::symlink_status(older, error))) {
                try {
                    Files::SetAside(older);
                    std::filesystem::rename(file, older, error);
                } catch (const std::filesystem::filesystem_error&) {
                    // Where even that is refused, the log goes on in its one file.
                }
            }
        }
        if (nearlyFull && std::filesystem::file_size(file.string() + ".1", error) > TAIL_BYTES && !error)
            std::filesystem::remove(file.string() + ".1", error);
        const std::optional<std::string> refused = AppendTo(file, text);
        if (refused && !told->exchange(true))
            fmt::print(
                stderr,
                "{} {:<9} {}: The log cannot be kept in [{}]: [{}]. Its lines go here alone until it can\n",
                Clock::UtcNow().ToString(), ToString(LogLevel::Warning), "Tovrik.Log", file.string(),
                *refused);
        else if (!refused)
            *told = false;
    };
}

void NativeLogPublisher::Publish(const LogEntry& log)
{
    Write(log.LogLevel, log.LoggerName, log.GetFormattedMessage());
    if (log.Exception)
        Write(log.LogLevel, log.LoggerName, " -- " + *log.Exception);
    if (IsFailure(log.LogLevel)) {
        for (const std::string& line : log.StackLines())
            Write(log.LogLevel, log.LoggerName, " -- " + line);
    }
}

void NativeLogPublisher::Write(LogLevel level, std::string_view loggerName, std::string_view message) const
{
    if (message.size() < MAX_MESSAGE_LENGTH)
        return writeLine(level, loggerName, message);
    for (const std::string& line : Split(message, '\n'))
        writeLine(level, loggerName, line);
}

void ConsoleLogPublisher::Publish(const LogEntry& log)
{
    const std::string text = fmt::format("[{}]: {}", log.LoggerName, log.GetFormattedMessage());
    if (IsFailure(log.LogLevel))
        EngineLog::Error(log.Exception ? text + '\n' + *log.Exception : text);
    else if (log.LogLevel == LogLevel::Warning)
        EngineLog::Warning(text);
    else
        EngineLog::Write({EngineLogKind::Info, text});
}

} // namespace Tovrik
