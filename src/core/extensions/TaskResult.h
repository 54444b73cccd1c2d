#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Tovrik {

enum class TaskResultStatus { Success = 0, Failure = 1, Cancelled = 2 };

/// How an asynchronous operation ended: with a result, with an error, or cancelled. It converts from each
/// of the three, so a routine can `co_return reply;`, `co_return error;` or
/// `co_return TaskResultStatus::Cancelled;`.
template <class TResult, class TException = std::exception_ptr>
class TaskResult {
public:
    TaskResult(TResult result) : result(std::move(result)), status(TaskResultStatus::Success) {}
    TaskResult(TException exception) : exception(std::move(exception)), status(TaskResultStatus::Failure) {}
    TaskResult(TaskResultStatus status) : status(status) {}

    TaskResultStatus Status() const { return status; }
    bool Succeeded() const { return status == TaskResultStatus::Success; }
    bool Failed() const { return status == TaskResultStatus::Failure; }
    bool Cancelled() const { return status == TaskResultStatus::Cancelled; }

    /// The type's default unless the operation succeeded.
    const TResult& Result() const { return result; }

    /// Throws std::bad_optional_access unless the operation failed with an error.
    const TException& Exception() const { return exception.value(); }

    /// Runs the action now if the operation succeeded. The action may take the result or nothing.
    template <class Action>
    const TaskResult& OnSuccess(Action&& action) const
    {
        if (!Succeeded() || !IsSet(action))
            return *this;
        if constexpr (std::invocable<Action, const TResult&>)
            action(result);
        else
            action();
        return *this;
    }

    /// Runs the action with the error now if the operation failed. A cancellation is not a failure.
    template <std::invocable<const TException&> Action>
    const TaskResult& OnFail(Action&& action) const
    {
        if (exception && IsSet(action))
            action(*exception);
        return *this;
    }

private:
    static bool IsSet(const auto&) { return true; }

    template <class Signature>
    static bool IsSet(const std::function<Signature>& action)
    {
        return action != nullptr;
    }

    TResult result{};
    std::optional<TException> exception;
    TaskResultStatus status;
};

} // namespace Tovrik
