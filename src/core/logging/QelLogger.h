#pragma once

#include "core/logging/LogEntry.h"
#include "runtime/Format.h"

#include <concepts>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tovrik {

template <class T>
class Observable;

/// A log argument for a placeholder with a name: `logger.Debug("Opened [{modal}]", Named("modal", name))`.
template <class T>
struct Named {
    Named(std::string_view key, const T& value) : Key(key), Value(value) {}

    std::string_view Key;
    const T& Value;
};

template <class T>
concept LoggableError = std::derived_from<T, std::exception> || std::same_as<T, std::exception_ptr>;

/// A named logger, and through its static members the registry of all loggers and publishers.
///
///     QelLogger& logger = QelLogger::GetLogger<SaveService>();
///     logger.Info("Saved [{0}] in {1} ms", slot, milliseconds);
///     logger.Exception("Unable to save [{0}]", error, slot);
///
/// Arguments are anything `Format` takes, `Named` values or a `LogPairs`; empty pointers and optionals read
/// "<null>". They become text only if the entry passes the logger's level. Main thread only.
class QelLogger {
public:
    static constexpr std::size_t DEFAULT_LOG_HISTORY_SIZE = 100;

    /// Levels by logger name. A name also covers the loggers below it ("Tovrik" covers "Tovrik.SaveService"),
    /// the longest one wins, and "*" covers all. A logger that nothing covers is silent.
    using Configuration = std::map<std::string, LogLevel, std::less<>>;

    QelLogger(const QelLogger&) = delete;
    QelLogger& operator=(const QelLogger&) = delete;

    /// The one logger of that name. It lives as long as the process.
    static QelLogger& GetLogger(std::string_view name);

    /// A type's logger is named "Tovrik.Outer+Inner".
    static QelLogger& GetLogger(const std::type_info& type);

    template <class T>
    static QelLogger& GetLogger()
    {
        return GetLogger(typeid(T));
    }

    const std::string& Name() const { return name; }
    LogLevel CurrentLevel() const { return currentLevel; }
    void SetLevel(LogLevel level) { currentLevel = level; }
    bool IsEnabled(LogLevel level) const { return level >= currentLevel; }

    void Log(LogLevel level, std::string_view message, const auto&... args) const
    {
        if (IsEnabled(level))
            Write(level, message, Collect(args...), std::nullopt);
    }

    /// Like `Log`, with an exception attached.
    void LogException(LogLevel level, std::string_view message, const LoggableError auto& exception,
                      const auto&... args) const
    {
        if (IsEnabled(level))
            Write(level, message, Collect(args...), Describe(exception));
    }

    void Trace(std::string_view message, const auto&... args) const
    {
        Log(LogLevel::Trace, message, args...);
    }
    void Debug(std::string_view message, const auto&... args) const
    {
        Log(LogLevel::Debug, message, args...);
    }
    void Info(std::string_view message, const auto&... args) const { Log(LogLevel::Info, message, args...); }
    void Error(std::string_view message, const auto&... args) const
    {
        Log(LogLevel::Error, message, args...);
    }

    void Warning(std::string_view message, const auto&... args) const
    {
        Log(LogLevel::Warning, message, args...);
    }

    void Exception(std::string_view message, const LoggableError auto& exception, const auto&... args) const
    {
        LogException(LogLevel::Exception, message, exception, args...);
    }

    /// The message is the full name of the exception's type, namespaces included.
    void Exception(const std::exception& exception) const;
    void Exception(const std::exception_ptr& exception) const;

    /// Delivers a prepared entry if its level passes.
    void Raw(const LogEntry& logEntry) const;

    /// Reads the configuration, gives every logger its level and connects the publishers. Until then loggers
    /// are silent. A second call does nothing.
    static void Initialize();
    static bool Initialized();

    /// Replaces the source of the configuration, which is the key=value text "logger-config": a file of
    /// that name in the cache folder, or else the packaged one.
    static void SetConfigurationFactory(std::function<Configuration()> factory);

    /// Disposes the publishers, drops every listener and the history, and silences the loggers until the
    /// next `Initialize`. The common properties stay.
    static void Reset();

    static void AddPublisher(std::shared_ptr<ILogPublisher> publisher);
    /// The publisher is not disposed.
    static void RemovePublisher(const std::shared_ptr<ILogPublisher>& publisher);
    static void SetPublishers(const std::vector<std::shared_ptr<ILogPublisher>>& publishers);

    template <class T>
    static std::vector<std::shared_ptr<T>> GetPublishers()
    {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& publisher : AllPublishers()) {
            if (auto match = std::dynamic_pointer_cast<T>(publisher))
                matches.push_back(std::move(match));
        }
        return matches;
    }

    /// Every entry that a logger passes.
    static Observable<LogEntry> LogPublished();

    static std::vector<QelLogger*> GetActiveLoggers();

    /// The latest entries, oldest first.
    static std::vector<LogEntry> GetLogHistory();

    /// Sets a value that every later entry carries.
    static void SetCommonProperty(std::string_view key, std::string_view value);

    /// From now on, exceptions that reach the engine go straight to the publishers, whatever the levels.
    static void CaptureUnhandledExceptions();

private:
    explicit QelLogger(std::string name, LogLevel level) : name(std::move(name)), currentLevel(level) {}

    static LogPairs Collect(const auto&... args)
    {
        LogPairs pairs;
        (Append(pairs, args), ...);
        return pairs;
    }

    static void Append(LogPairs& pairs, const LogPairs& more);
    static void Append(LogPairs& pairs, const auto& value) { Add(pairs, {}, TextOf(value)); }

    template <class T>
    static void Append(LogPairs& pairs, const Named<T>& named)
    {
        Add(pairs, named.Key, TextOf(named.Value));
    }

    template <class T>
    static std::string TextOf(const T& value)
    {
        if constexpr (std::same_as<T, std::exception_ptr>) {
            return Describe(value);
        } else if constexpr (std::is_null_pointer_v<T>) {
            return "<null>";
        } else if constexpr (!std::is_array_v<T> && requires { *value; }) {
            return value ? ToText(value) : "<null>";
        } else {
            return ToText(value);
        }
    }

    /// An argument without a key gets its position as one.
    static void Add(LogPairs& pairs, std::string_view key, std::string text);
    static std::string Describe(const std::exception& exception);
    static std::string Describe(const std::exception_ptr& exception);
    static std::vector<std::shared_ptr<ILogPublisher>> AllPublishers();

    void Write(LogLevel level, std::string_view message, LogPairs args,
               std::optional<std::string> exception) const;

    std::string name;
    LogLevel currentLevel;
};

} // namespace Tovrik
