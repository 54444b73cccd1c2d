#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace Tovrik {

/// A look-up by key found nothing.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// A stream or a task gave no answer in the time allowed.
struct TimeoutError : std::runtime_error {
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

/// The awaited work was called off.
struct CancelledError : std::runtime_error {
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

/// The text of an exception of any type.
std::string MessageOf(const std::exception_ptr& error);

using UnhandledErrorHandler = std::function<void(const std::exception_ptr&)>;

/// Chooses where exceptions go that reach a frame, timer or task boundary; without a handler they
/// go to the standard error stream. Returns the handler that was set before.
UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler);

void ReportUnhandledError(const std::exception_ptr& error) noexcept;

/// Runs `action` as a boundary: what it throws is reported and goes no further.
template <class Action>
void Guarded(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
        ReportUnhandledError(std::current_exception());
    }
}

} // namespace Tovrik
