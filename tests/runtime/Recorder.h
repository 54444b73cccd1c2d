/*
 * Gives the runtime tests a recorder for streams, a catcher for unhandled errors, a way to run
 * frames and a shorthand for making errors.
 */
#pragma once

#include "runtime/Scheduler.h"

#include <string>
#include <vector>

namespace Tovrik {

/// Subscribes to a stream and keeps all that it delivers.
template <class T>
struct Recorder {
    explicit Recorder(const Observable<T>& stream)
    {
        // The callbacks keep `this`, so a recorder must stay where it was built while the stream
        // can still deliver.
        Handle = stream.Subscribe([this](const T& value) { Values.push_back(value); },
                                  [this](const std::exception_ptr& error) { Error = MessageOf(error); },
                                  [this] { Completed = true; });
    }

    std::vector<T> Values;
    std::string Error;
    bool Completed = false;
    Subscription Handle;
};

/// Keeps the errors that reach a boundary while it lives.
struct UnhandledErrors {
    ~UnhandledErrors() { SetUnhandledErrorHandler(Previous); }

    std::vector<std::string> Messages;
    // Messages is declared first, so it exists before the handler that writes to it is installed.
    // The destructor puts Previous back, so nested instances must end in reverse order.
    UnhandledErrorHandler Previous = SetUnhandledErrorHandler(
        [this](const std::exception_ptr& error) { Messages.push_back(MessageOf(error)); });
};

inline void RunFrames(int count, double secondsEach)
{
    for (; count > 0; --count) {
        Scheduler::Advance(TimeSpan::FromSeconds(secondsEach));
        Scheduler::EndFrame();
    }
}

inline std::exception_ptr Failure(const char* message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

} // namespace Tovrik
