#pragma once

#include "runtime/Errors.h"
#include "runtime/Stream.h"

#include <cmath>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace Tovrik {

/// The value of a stream that only tells that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
class Observable;

/// Two values of a stream that followed one another.
template <class T>
struct Change {
    T Previous;
    T Current;
};

namespace Detail {

template <class T>
const T& As(const void* value)
{
    return *static_cast<const T*>(value);
}

/// Handlers and selectors may leave out their argument.
template <class T, class Function>
decltype(auto) Call(Function& function, const void* value)
{
    if constexpr (std::is_invocable_v<Function&, const T&>)
        return function(As<T>(value));
    else
        return function();
}

template <class T, class Function>
using ResultOf = std::decay_t<decltype(Call<T>(std::declval<Function&>(), nullptr))>;

/// A container of elements that cannot be compared, which claims to be comparable all the same.
template <class T>
concept HasIncomparableElements = requires
{
    requires !std::equality_comparable<typename T::value_type>;
};

/// Equality for "has it changed?": NaN equals itself, and values that cannot be compared differ.
template <class T>
bool Same(const T& left, const T& right)
{
    if constexpr (std::is_floating_point_v<T>)
        return left == right || (std::isnan(left) && std::isnan(right));
    else if constexpr (!HasIncomparableElements<T> && std::equality_comparable<T>)
        return left == right;
    else
        return false;
}

} // namespace Detail

/// The subscriber as the function given to Observable::Create sees it. It may be copied and kept.
template <class T>
class Observer {
public:
    explicit Observer(Detail::SinkPtr sink) : sink(std::move(sink)) {}

    void OnNext(const T& value) const { Detail::SinkPtr(sink)->Next(&value); }
    void OnError(const std::exception_ptr& error) const { Detail::SinkPtr(sink)->Error(error); }
    void OnCompleted() const { Detail::SinkPtr(sink)->Complete(); }
    bool IsDisposed() const { return sink->IsDisposed(); }

private:
    Detail::SinkPtr sink;
};

/// A stream of values that may end with a completion or an error; a cheap handle, passed by value.
///
/// Delivery is synchronous, on the main thread, and survives subscribing, disposing and publishing
/// from inside a handler. What a handler throws goes back to the sender, and so does an error that
/// finds no handler; what a selector or a filter throws becomes the stream's error. Every handler
/// and selector may leave out its argument. Timed operators run on the Scheduler.
///
/// Subjects are in Subject.h, observable values in ReactiveProperty.h, timers in Scheduler.h, and
/// the operators over several streams in Combine.h.
template <class T>
class Observable {
public:
    using ValueType = T;

    /// A stream that never delivers.
    Observable() = default;
    explicit Observable(Detail::Source source) : source(std::move(source)) {}

    static Observable Never() { return {}; }
    static Observable Empty() { return Observable(Detail::Empty()); }
    static Observable Return(const T& value) { return Observable(Detail::Return(Detail::Box<T>(&value))); }
    static Observable Throw(std::exception_ptr error) { return Observable(Detail::Throw(std::move(error))); }

    /// Runs `subscribe(Observer<T>)` for each subscriber. It may return a Subscription to end with it.
    template <class Function>
    static Observable Create(Function subscribe)
    {
        return Observable([subscribe = std::move(subscribe)](const Detail::SinkPtr& sink) mutable {
            if constexpr (std::is_void_v<decltype(subscribe(Observer<T>(sink)))>)
                subscribe(Observer<T>(sink));
            else
                subscribe(Observer<T>(sink)).AddTo(*sink);
        });
    }

    /// Asks `factory` for a new stream at each subscription.
    template <class Function>
    static Observable Defer(Function factory)
    {
        return Observable(
            Detail::Defer([factory = std::move(factory)]() mutable { return factory().Untyped(); }));
    }

    Subscription Subscribe() const { return Detail::Subscribe(source, {}, {}, {}); }

    template <class Function>
    Subscription Subscribe(Function onNext, Detail::OnError onError = {},
                           Detail::OnCompleted onCompleted = {}) const
    {
        return Detail::Subscribe(
            source,
            [onNext = std::move(onNext)](const void* value) mutable { Detail::Call<T>(onNext, value); },
            std::move(onError), std::move(onCompleted));
    }

    template <class Function>
    Subscription Subscribe(Function onNext, Detail::OnCompleted onCompleted) const
    {
        return Subscribe(std::move(onNext), Detail::OnError(), std::move(onCompleted));
    }

    /// Feeds each value to `BindValue(target, value)`, which widgets and observable values overload.
    /// The target must outlive the subscription.
    template <class Target>
    Subscription BindTo(Target& target) const
    {
        return Subscribe([&target](const T& value) { BindValue(target, value); });
    }

    template <class Target>
    Subscription BindToInteractable(Target& target) const
    {
        return Subscribe([&target](bool value) { target->SetInteractable(value); });
    }

    template <class Target>
    Subscription BindToActive(Target& target) const
    {
        return Subscribe([&target](bool value) { target->SetActive(value); });
    }

    template <class Function, class Result = Detail::ResultOf<T, Function>>
    Observable<Result> Select(Function selector) const
    {
        return Observable<Result>(Detail::Transform(
            source, [selector = std::move(selector)](const void* value, Detail::Emitter& emit) mutable {
                const Result result = Detail::Call<T>(selector, value);
                emit(&result);
            }));
    }

    Observable<Unit> AsUnit() const
    {
        return Select([](const T&) { return Unit(); });
    }

    template <class Function>
    Observable Where(Function predicate) const
    {
        return Observable(Detail::Transform(
            source, [predicate = std::move(predicate)](const void* value, Detail::Emitter& emit) mutable {
                if (Detail::Call<T>(predicate, value))
                    emit(value);
            }));
    }

    /// Runs `action` on each value before passing it on.
    template <class Function>
    Observable Do(Function action) const
    {
        return Where([action = std::move(action)](const T& value) mutable {
            Detail::Call<T>(action, &value);
            return true;
        });
    }

    /// Emits `accumulate(total, value)` as the new total.
    template <class Total, class Function>
    Observable<Total> Scan(Total seed, Function accumulate) const
    {
        return Observable<Total>::Defer([self = *this, seed, accumulate] {
            return self.Select([total = seed, accumulate](const T& value) mutable -> Total {
                return total = accumulate(total, value);
            });
        });
    }

    /// Emits from the second value on.
    Observable<Change<T>> Pairwise() const
    {
        return Observable<Change<T>>(Detail::Defer([upstream = source] {
            return Detail::Transform(
                upstream, [last = std::optional<T>()](const void* value, Detail::Emitter& emit) mutable {
                    const auto previous = std::exchange(last, Detail::As<T>(value));
                    if (previous) {
                        const Change<T> change{*previous, *last};
                        emit(&change);
                    }
                });
        }));
    }

    Observable DistinctUntilChanged() const
    {
        return Defer([self = *this] {
            return self.Where([last = std::optional<T>()](const T& value) mutable {
                if (last && Detail::Same(*last, value))
                    return false;
                last.emplace(value);
                return true;
            });
        });
    }

    Observable Take(int count) const { return Observable(Detail::Take(source, count)); }
    Observable Skip(int count) const { return Observable(Detail::Skip(source, count)); }

    /// The first value, then the completion. An empty stream just completes; so it does with Last.
    Observable First() const { return Take(1); }
    Observable Last() const { return Observable(Detail::Last(source, Detail::Box<T>)); }

    template <class Function>
    Observable First(Function predicate) const
    {
        return Where(std::move(predicate)).Take(1);
    }

    template <class Function>
    Observable TakeWhile(Function predicate) const
    {
        return Observable(Detail::TakeWhile(source, Test(std::move(predicate), true), false));
    }

    template <class Function>
    Observable SkipWhile(Function predicate) const
    {
        return Observable(Detail::SkipWhile(source, Test(std::move(predicate), true)));
    }

    /// With a stream: completes at its first value. With a predicate: completes after the first
    /// value that meets it, which is still delivered.
    template <class Stop>
    Observable TakeUntil(const Stop& stop) const
    {
        if constexpr (requires { stop.Untyped(); })
            return Observable(Detail::TakeUntil(source, stop.Untyped()));
        else
            return Observable(Detail::TakeWhile(source, Test(stop, false), true));
    }

    template <class Other>
    Observable SkipUntil(const Observable<Other>& start) const
    {
        return Observable(Detail::SkipUntil(source, start.Untyped()));
    }

    Observable StartWith(const T& value) const { return Return(value).Concat(*this); }
    Observable Concat(const Observable& next) const
    {
        return Observable(Detail::Concat({source, next.source}));
    }
    Observable Merge(const Observable& other) const
    {
        return Observable(Detail::Merge({source, other.source}));
    }

    /// Merges the streams that `selector` gives for the values.
    template <class Function>
    auto SelectMany(Function selector) const
    {
        return Flatten(std::move(selector), false);
    }

    /// Follows only the stream that `selector` gives for the latest value.
    template <class Function>
    auto Switch(Function selector) const
    {
        return Flatten(std::move(selector), true);
    }

    /// For a stream of streams: follows only the latest.
    auto Switch() const
    {
        return Switch([](const T& inner) { return inner; });
    }

    /// After an error, goes on with the stream that `fallback(std::exception_ptr)` gives.
    template <class Function>
    Observable Catch(Function fallback) const
    {
        return Observable(
            Detail::Catch(source, [fallback = std::move(fallback)](const std::exception_ptr& error) {
                return Observable(fallback(error)).source;
            }));
    }

    /// Subscribes again after an error, `attempts` times in all.
    Observable Retry(int attempts) const { return Observable(Detail::Retry(source, attempts)); }

    /// Runs `action` when the subscription ends, in whatever way.
    Observable Finally(Callback<void()> action) const
    {
        return Observable(Detail::Finally(source, std::move(action)));
    }

    Observable Delay(TimeSpan time) const { return Timed(Detail::Delay, Detail::WaitFor(time)); }
    Observable DelayFrame(int frames) const { return Timed(Detail::Delay, Detail::WaitFor(frames)); }

    /// Emits a value once no other has followed it for so long.
    Observable Debounce(TimeSpan time) const { return Timed(Detail::Debounce, Detail::WaitFor(time)); }
    Observable DebounceFrame(int frames) const { return Timed(Detail::Debounce, Detail::WaitFor(frames)); }

    /// Emits a value, then ignores the others for so long.
    Observable ThrottleFirst(TimeSpan time) const
    {
        return Observable(Detail::ThrottleFirst(source, Detail::WaitFor(time)));
    }

    /// At each value of `sampler`, such as Scheduler::Interval, emits the latest value if it is new.
    template <class Other>
    Observable Sample(const Observable<Other>& sampler) const
    {
        return Observable(Detail::Sample(source, Detail::Box<T>, sampler.Untyped()));
    }

    /// Fails with a TimeoutError when the next value or the ending takes longer than `time`.
    Observable Timeout(TimeSpan time) const
    {
        return Observable(Detail::Timeout(source, Detail::WaitFor(time)));
    }

    const Detail::Source& Untyped() const { return source; }

private:
    template <class Function>
    static Callback<bool(const void*)> Test(Function predicate, bool expected)
    {
        return [predicate = std::move(predicate), expected](const void* value) mutable {
            return static_cast<bool>(Detail::Call<T>(predicate, value)) == expected;
        };
    }

    template <class Function>
    auto Flatten(Function selector, bool latestOnly) const
    {
        using Result = Observable<typename Detail::ResultOf<T, Function>::ValueType>;
        auto inner = [selector = std::move(selector)](const void* value) mutable -> Detail::Source {
            return Detail::Call<T>(selector, value).Untyped();
        };
        return Result(Detail::Flatten(source, std::move(inner), latestOnly));
    }

    Observable Timed(Detail::Source (*timed)(Detail::Source, Detail::Boxer, Detail::Wait),
                     Detail::Wait wait) const
    {
        return Observable(timed(source, Detail::Box<T>, std::move(wait)));
    }

    Detail::Source source;
};

} // namespace Tovrik
