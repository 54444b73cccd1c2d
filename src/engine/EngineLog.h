#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tovrik {

enum class EngineLogKind { Info, Warning, Error, Exception };

struct EngineLogMessage {
    EngineLogKind Kind = EngineLogKind::Info;
    std::string Text;
    /// Where it happened: a template and line, or the hook that threw. May be empty.
    std::string Origin;
};

/// What the engine has to say: Qt's and QML's warnings, faults in content, and exceptions that reached a
/// frame, input or callback boundary. While nobody listens, messages go to standard error.
struct EngineLog {
    /// Delivered on the main thread. What a listener writes meanwhile goes to standard error only.
    static Observable<EngineLogMessage> Messages();

    static void Write(EngineLogMessage message);
    static void Warning(std::string text) { Write({EngineLogKind::Warning, std::move(text), {}}); }
    static void Error(std::string text) { Write({EngineLogKind::Error, std::move(text), {}}); }

    /// Runs `action` and logs what it throws. Returns whether it ran to its end.
    static bool Guard(std::string_view origin, const std::function<void()>& action);
};

} // namespace Tovrik
