#pragma once

#include <type_traits>
#include <utility>

namespace Tovrik {

template <class Signature>
class Callback;

/// A callable of any type, for the main thread. Unlike std::function it is cheap to compile, takes
/// move-only callables, and may be reset or destroyed by the very call it is making. Copies share
/// the one callable.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
        Callback(Function function)
        : target(new Holder<Function>(std::move(function)))
    {}

    Callback(const Callback& other) : target(other.target)
    {
        if (target)
            ++target->references; // NOLINT(clang-analyzer-cplusplus.NewDelete): see ~Callback
    }

    Callback(Callback&& other) noexcept : target(std::exchange(other.target, nullptr)) {}

    Callback& operator=(Callback other) noexcept
    {
        std::swap(target, other.target);
        return *this;
    }

    ~Callback()
    {
        // The analyzer loses count of the references that a copy adds, and so takes a release after the
        // last but one, as in operator(), for a use after free.
        if (target)
            target->Release(); // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }

    explicit operator bool() const { return target != nullptr; }

    Result operator()(Args... args) const
    {
        const Callback running = *this;
        return running.target->Invoke(static_cast<Args&&>(args)...);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result Invoke(Args... args) = 0;

        // Out of line, or g++ 12 takes the reference counting for a use after free.
        [[gnu::noinline]] void Release()
        {
            if (--references == 0)
                delete this;
        }

        int references = 1;
    };

    template <class Function>
    struct Holder final : Target {
        explicit Holder(Function&& function) : function(std::move(function)) {}

        Result Invoke(Args... args) override
        {
            return static_cast<Result>(function(static_cast<Args&&>(args)...));
        }

        Function function;
    };

    Target* target = nullptr;
};

} // namespace Tovrik
