/*
 * Gathers messages from Qt, from the engine and from caught exceptions, and passes them to
 * listeners on the main thread. Messages written on other threads wait in a locked queue until
 * `FlushEngineLog` writes them again, which has to happen on the main thread or they are merely
 * queued once more.
 */
#include "engine/EngineLog.h"

#include "engine/qt/QmlRuntime.h"
#include "runtime/Subject.h"

#include <QtCore/QScopedValueRollback>

#include <cstdio>
#include <mutex>
#include <thread>

namespace Tovrik {
namespace {

struct LogState {
    Subject<EngineLogMessage> Messages;
    bool Delivering = false;
    std::mutex Mutex;
    std::vector<EngineLogMessage> FromOtherThreads;
};

LogState& State()
{
    // Never destroyed: Qt may still write while the process exits.
    static auto* state = new LogState;
    return *state;
}

// Taken while the program's static objects are set up, so it relies on that happening on the main
// thread.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

void Print(const EngineLogMessage& message)
{
    const std::string origin = message.Origin.empty() ? "" : " (" + message.Origin + ")";
    std::fprintf(stderr, "%s%s\n", message.Text.c_str(), origin.c_str());
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    EngineLogMessage message{EngineLogKind::Error, text.toStdString(), {}};
    // Qt ends the program once this handler returns from a fatal message, so it is printed at once
    // instead of waiting in a queue or for a listener.
    if (type == QtFatalMsg) {
        Print(message);
        return;
    }
    // What Qt says of the desktop (no runtime folder, no sound server) is no fault of the game.
    const std::string_view category = context.category ? context.category : "";
    const bool aboutDesktop = category.starts_with("qt.qpa") || category.starts_with("qt.multimedia") ||
                              text.startsWith("QStandardPaths:") || text.startsWith("This plugin does not");
    // Qt 6.8 says as the program ends that the main thread's storage outlived Qt's own QThreadStorage
    // objects, of which the game keeps none.
    const bool qtTeardown =
        text.startsWith("QThreadStorage: Thread ") && text.contains(" exited after QThreadStorage ");
    // Critical messages match neither branch and keep the kind `Error` set above.
    if (type == QtDebugMsg || type == QtInfoMsg || aboutDesktop || qtTeardown)
        message.Kind = EngineLogKind::Info;
    else if (type == QtWarningMsg)
        message.Kind = EngineLogKind::Warning;
    EngineLog::Write(std::move(message));
}

} // namespace

Observable<EngineLogMessage> EngineLog::Messages()
{
    return State().Messages;
}

void EngineLog::Write(EngineLogMessage message)
{
    LogState& state = State();
    if (std::this_thread::get_id() != MAIN_THREAD) {
        const std::scoped_lock lock(state.Mutex);
        state.FromOtherThreads.push_back(std::move(message));
        return;
    }
    // Only the main thread gets this far, so `Delivering` needs no lock. It stops a listener that
    // logs from calling the listeners again without end. Info messages are dropped here rather
    // than printed.
    if (state.Delivering || !state.Messages.HasObservers()) {
        if (message.Kind != EngineLogKind::Info)
            Print(message);
        return;
    }
    const QScopedValueRollback guard(state.Delivering, true);
    // If a listener throws, `Guard` writes the exception while `Delivering` is still set, so it
    // goes to standard error and not back to the listeners.
    Guard("Delivering a log message", [&] { state.Messages.OnNext(message); });
}

bool EngineLog::Guard(std::string_view origin, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // The reference keeps the thrown object's own type, so a derived exception is logged under
        // its own class name.
        Write({EngineLogKind::Exception, Detail::ClassName(typeid(error)) + ": " + error.what(),
               std::string(origin)});
    } catch (...) {
        Write({EngineLogKind::Exception, "An exception of an unknown type", std::string(origin)});
    }
    return false;
}

void CaptureQtMessages()
{
    qInstallMessageHandler(OnQtMessage);
}

void FlushEngineLog()
{
    std::unique_lock lock(State().Mutex);
    auto messages = std::exchange(State().FromOtherThreads, {});
    // Released before delivery, so that other threads can log while listeners run; what they add
    // waits for the next flush.
    lock.unlock();
    for (EngineLogMessage& message : messages)
        EngineLog::Write(std::move(message));
}

} // namespace Tovrik
