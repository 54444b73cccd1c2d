/*
 * Holds the process-wide registry of loggers, levels, publishers and recent entries, and carries
 * entries from loggers to publishers. A call that passes its logger's level becomes an entry,
 * which the Published subject hands to the connected publishers and to the history. Publishers may
 * be added before Initialize; they wait in the registry and are connected once the levels are set.
 * Engine exceptions take a second path straight to the publishers, so they meet no logger's level
 * and are not kept in the history. The registry takes no locks, so its callers must share one
 * thread.
 */
#include "core/logging/QelLogger.h"

#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/Text.h"
#include "core/logging/LogPublishers.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/PackagedResources.h"
#include "runtime/Subject.h"
#include "runtime/TypeName.h"

#include <algorithm>
#include <deque>

namespace Tovrik {
namespace {

constexpr std::string_view CONFIG_NAME = "logger-config";
constexpr std::string_view PUBLISHER_ADDED = "Added log publisher [{publisher}]";

// The file in the cache folder hides the packaged one altogether; the two are not merged. With
// neither, the empty map leaves the loggers at None. Trouble goes to the engine's log, since
// Initialize calls this before it has set any levels.
QelLogger::Configuration LoadConfiguration()
{
    std::optional<std::string> text = Files::Read(Folders::Cache() / Format("{0}.txt", CONFIG_NAME));
    if (!text)
        text = PackagedResources::LoadText(CONFIG_NAME);
    if (!text) {
        EngineLog::Warning(SimpleConfigFile::MissingFileMessage(CONFIG_NAME));
        return {};
    }

    QelLogger::Configuration levels;
    for (const auto& [name, value] : SimpleConfigFile::LoadConfigString(*text)) {
        // A value without a name sets the default. A refused value, such as "debug" in the wrong
        // letter case, adds no entry, so its loggers fall back to a shorter name or to "*".
        if (const std::optional<LogLevel> level = ParseLogLevel(value))
            levels[name.empty() ? "*" : name] = *level;
        else
            EngineLog::Warning(Format("Unknown log level [{0}] for [{1}], ignoring", value, name));
    }
    return levels;
}

struct Registration {
    std::shared_ptr<ILogPublisher> Publisher;
    // Empty until Connect fills it, which for a publisher added early happens in Initialize.
    Subscription Feed;
};

struct Registry {
    std::function<QelLogger::Configuration()> ConfigurationFactory = LoadConfiguration;
    QelLogger::Configuration Levels;
    std::map<std::string, std::unique_ptr<QelLogger>, std::less<>> Loggers;
    std::vector<Registration> Publishers;
    LogPairs CommonProperties;
    std::deque<LogEntry> History;
    Subject<LogEntry> Published;
    Subscription HistoryFeed;
    Subscription EngineFeed;
    bool Initialized = false;
};

Registry& TheRegistry()
{
    // Never destroyed: static objects may still log while the process ends.
    static auto* registry = new Registry;
    return *registry;
}

std::string FullName(const std::type_info& type)
{
    return "Tovrik." + ReplaceAll(TypeName(type), "::", "+");
}

std::string PublisherName(const ILogPublisher& publisher)
{
    return FullName(typeid(publisher));
}

// Cuts the name at its last dot until a level is found. With "Tovrik" at Info and "*" at Warning,
// "Tovrik.Save.Slot" is tried whole, then as "Tovrik.Save", then as "Tovrik", and gets Info;
// "Engine" gets Warning. A plus sign is no cut, so "Tovrik.Outer+Inner" goes on to "Tovrik" and
// skips "Tovrik.Outer".
LogLevel ConfiguredLevel(std::string_view name)
{
    const QelLogger::Configuration& levels = TheRegistry().Levels;
    while (!name.empty()) {
        if (const auto found = levels.find(name); found != levels.end())
            return found->second;
        const std::size_t dot = name.rfind('.');
        name = name.substr(0, dot == std::string_view::npos ? 0 : dot);
    }
    const auto fallback = levels.find("*");
    return fallback == levels.end() ? LogLevel::None : fallback->second;
}

// Levels set by hand through SetLevel are overwritten too. The map is stored first because
// ConfiguredLevel reads it from the registry.
void ApplyLevels(QelLogger::Configuration levels)
{
    TheRegistry().Levels = std::move(levels);
    for (const auto& [name, logger] : TheRegistry().Loggers)
        logger->SetLevel(ConfiguredLevel(name));
}

void Connect(Registration& registration)
{
    // The callback holds its own pointer to the publisher, not a reference to the registration,
    // which can move when the vector of publishers changes.
    registration.Feed = TheRegistry().Published.Subscribe(
        [publisher = registration.Publisher](const LogEntry& entry) { publisher->Publish(entry); });
}

LogEntry NewEntry(std::string_view loggerName, LogLevel level, std::string_view message, LogPairs args)
{
    return {.LoggerName = std::string(loggerName),
            .Args = std::move(args),
            .CommonProperties = TheRegistry().CommonProperties,
            .LogLevel = level,
            .Message = std::string(message),
            .Timestamp = Clock::UtcNow()};
}

void RecordLogHistory(const LogEntry& entry)
{
    std::deque<LogEntry>& history = TheRegistry().History;
    history.push_back(entry);
    // With 100 entries kept, the 101st pushes out the oldest.
    if (history.size() > QelLogger::DEFAULT_LOG_HISTORY_SIZE)
        history.pop_front();
}

// GetPublishers reads the registered list, not the feeds, so an exception is delivered even before
// Initialize has connected anything.
void HandleEngineException(const EngineLogMessage& message)
{
    if (message.Kind != EngineLogKind::Exception)
        return;
    LogEntry entry = NewEntry("Engine", LogLevel::Exception, message.Text, {});
    entry.EngineStackTrace = message.Origin;
    for (const auto& publisher : QelLogger::GetPublishers<ILogPublisher>()) {
        // That one would only hand the engine its own message back.
        if (!dynamic_cast<ConsoleLogPublisher*>(publisher.get()))
            publisher->Publish(entry);
    }
}

} // namespace

// A logger made before Initialize finds no levels and starts at None; ApplyLevels corrects it
// later. Reset changes levels but erases no logger, so references that callers keep stay valid.
QelLogger& QelLogger::GetLogger(std::string_view name)
{
    std::unique_ptr<QelLogger>& logger = TheRegistry().Loggers[std::string(name)];
    if (!logger)
        logger.reset(new QelLogger(std::string(name), ConfiguredLevel(name)));
    return *logger;
}

QelLogger& QelLogger::GetLogger(const std::type_info& type)
{
    return GetLogger(FullName(type));
}

void QelLogger::Exception(const std::exception& exception) const
{
    Exception(FullTypeName(typeid(exception)), exception);
}

void QelLogger::Exception(const std::exception_ptr& exception) const
{
    try {
        // Rethrowing is how the type behind the pointer is learned. A null pointer must not be
        // rethrown; it falls through to the last line and is described as "<null>".
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return Exception(known);
    } catch (...) {
        // It has no type that could be named.
    }
    Exception("Unknown exception", exception);
}

void QelLogger::Raw(const LogEntry& logEntry) const
{
    if (IsEnabled(logEntry.LogLevel))
        TheRegistry().Published.OnNext(logEntry);
}

// The templates in the header check the level before they turn arguments into text; Raw checks it
// again because it also takes entries directly.
void QelLogger::Write(LogLevel level, std::string_view message, LogPairs args,
                      std::optional<std::string> exception) const
{
    LogEntry entry = NewEntry(name, level, message, std::move(args));
    entry.StackTrace = StackTraceUtilities::Capture(1);
    entry.Exception = std::move(exception);
    Raw(entry);
}

void QelLogger::Append(LogPairs& pairs, const LogPairs& more)
{
    pairs.insert(pairs.end(), more.begin(), more.end());
}

void QelLogger::Add(LogPairs& pairs, std::string_view key, std::string text)
{
    // The position counts the pairs gathered so far, named ones included: a plain argument, one
    // named "ms" and another plain one get the keys "0", "ms" and "2".
    pairs.emplace_back(key.empty() ? std::to_string(pairs.size()) : std::string(key), std::move(text));
}

std::string QelLogger::Describe(const std::exception& exception)
{
    std::string text = FullTypeName(typeid(exception)) + ": " + exception.what();
    // An exception thrown with std::throw_with_nested carries its cause, and the two overloads
    // call each other down that chain, giving "Outer: a ---> Inner: b".
    const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
    if (outer && outer->nested_ptr())
        text += " ---> " + Describe(outer->nested_ptr());
    return text;
}

std::string QelLogger::Describe(const std::exception_ptr& exception)
{
    if (!exception)
        return "<null>";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (...) {
        return MessageOf(exception);
    }
}

void QelLogger::Initialize()
{
    Registry& registry = TheRegistry();
    if (registry.Initialized)
        return;
    // Should the factory throw, nothing is connected yet and Initialized is still false, so a
    // later call can try again.
    ApplyLevels(registry.ConfigurationFactory());
    for (Registration& registration : registry.Publishers)
        Connect(registration);
    registry.HistoryFeed = registry.Published.Subscribe(RecordLogHistory);
    registry.Initialized = true;

    // Announced after all are connected, so that with two publishers both get both entries,
    // provided this logger's level lets Debug through.
    const QelLogger& logger = GetLogger<QelLogger>();
    for (const auto& publisher : AllPublishers())
        logger.Raw(NewEntry(logger.name, LogLevel::Debug, PUBLISHER_ADDED,
                            {{"publisher", PublisherName(*publisher)}}));
}

bool QelLogger::Initialized()
{
    return TheRegistry().Initialized;
}

void QelLogger::SetConfigurationFactory(std::function<Configuration()> factory)
{
    TheRegistry().ConfigurationFactory = std::move(factory);
}

void QelLogger::Reset()
{
    Registry& registry = TheRegistry();
    registry.ConfigurationFactory = LoadConfiguration;
    for (const auto& publisher : AllPublishers())
        publisher->Dispose();
    registry.Publishers.clear();
    registry.Published.DropSubscribers();
    registry.History.clear();
    // Initialize does not renew this feed; CaptureUnhandledExceptions has to be called again after
    // a reset.
    registry.EngineFeed.Dispose();
    registry.Initialized = false;
    // With an empty map no logger finds its name or "*", so all go to None.
    ApplyLevels({});
}

void QelLogger::AddPublisher(std::shared_ptr<ILogPublisher> publisher)
{
    Registration& registration = TheRegistry().Publishers.emplace_back(Registration{std::move(publisher)});
    // Initialize will connect and announce a publisher that is added before it.
    if (!Initialized())
        return;
    Connect(registration);
    GetLogger<QelLogger>().Debug(PUBLISHER_ADDED, Named("publisher", PublisherName(*registration.Publisher)));
}

void QelLogger::RemovePublisher(const std::shared_ptr<ILogPublisher>& publisher)
{
    if (!publisher)
        return;
    // Erasing the registration ends its feed. A publisher that was never registered is announced all the
    // same, so that the log shows the call.
    std::vector<Registration>& publishers = TheRegistry().Publishers;
    // A publisher registered twice loses one registration per call and goes on receiving entries
    // through the other.
    const auto found = std::ranges::find(publishers, publisher, &Registration::Publisher);
    if (found != publishers.end())
        publishers.erase(found);
    if (Initialized())
        GetLogger<QelLogger>().Debug("Removed log publisher [{publisher}]",
                                     Named("publisher", PublisherName(*publisher)));
}

void QelLogger::SetPublishers(const std::vector<std::shared_ptr<ILogPublisher>>& publishers)
{
    // Walks a copy, because RemovePublisher erases from the registry's own vector.
    for (auto old = AllPublishers(); !old.empty(); old.pop_back())
        RemovePublisher(old.back());
    for (const auto& publisher : publishers)
        AddPublisher(publisher);
}

std::vector<std::shared_ptr<ILogPublisher>> QelLogger::AllPublishers()
{
    std::vector<std::shared_ptr<ILogPublisher>> publishers;
    for (const Registration& registration : TheRegistry().Publishers)
        publishers.push_back(registration.Publisher);
    return publishers;
}

Observable<LogEntry> QelLogger::LogPublished()
{
    return TheRegistry().Published;
}

std::vector<QelLogger*> QelLogger::GetActiveLoggers()
{
    std::vector<QelLogger*> loggers;
    for (const auto& [name, logger] : TheRegistry().Loggers)
        loggers.push_back(logger.get());
    return loggers;
}

std::vector<LogEntry> QelLogger::GetLogHistory()
{
    return {TheRegistry().History.begin(), TheRegistry().History.end()};
}

void QelLogger::SetCommonProperty(std::string_view key, std::string_view value)
{
    LogPairs& properties = TheRegistry().CommonProperties;
    const auto found = std::ranges::find(properties, key, &LogPairs::value_type::first);
    // A known key keeps its place in the list and gets the new value, so no key appears twice.
    if (found == properties.end())
        properties.emplace_back(key, value);
    else
        found->second = value;
}

void QelLogger::CaptureUnhandledExceptions()
{
    // A repeated call keeps the running feed; after Reset the feed is inactive and is made anew.
    if (Subscription& feed = TheRegistry().EngineFeed; !feed.IsActive())
        feed = EngineLog::Messages().Subscribe(HandleEngineException);
}

} // namespace Tovrik
