#pragma once

// The untyped machinery behind Observable<T>. Values travel as `const void*`, so each operator is
// compiled once here and not once for every element type. Only runtime/ uses this directly.

#include "runtime/Subscription.h"
#include "runtime/Time.h"

#include <exception>

namespace Tovrik::Detail {

using OnNext = Callback<void(const void*)>;
using OnError = Callback<void(const std::exception_ptr&)>;
using OnCompleted = Callback<void()>;

/// The receiving end of one subscription. It hears nothing after an ending or after disposal.
/// Callers hold it by a shared pointer for the length of each call.
class Sink final : public Scope {
public:
    Sink(OnNext onNext, OnError onError, OnCompleted onCompleted);

    void Next(const void* value);

    /// Without an error handler the error is thrown back at the sender.
    void Error(const std::exception_ptr& error);
    void Complete();

private:
    void OnDisposed() override;

    OnNext onNext;
    OnError onError;
    OnCompleted onCompleted;
    bool ended = false;
};

using SinkPtr = std::shared_ptr<Sink>;

/// A stream: what to do for each new subscriber. An empty one never delivers.
using Source = Callback<void(const SinkPtr&)>;

/// A value kept beyond its delivery, and the function that makes one.
using Boxed = std::shared_ptr<const void>;
using Boxer = Boxed (*)(const void*);

template <class T>
Boxed Box(const void* value)
{
    return std::make_shared<const T>(*static_cast<const T*>(value));
}

Subscription Subscribe(const Source& source, OnNext onNext, OnError onError, OnCompleted onCompleted);

/// Subscribes on behalf of `downstream`, whose end also ends this subscription. Errors and the
/// completion pass on to it unless handlers are given.
SinkPtr Relay(const Source& source, const SinkPtr& downstream, OnNext onNext, OnCompleted onCompleted = {},
              OnError onError = {});

/// Relays everything.
SinkPtr Forward(const Source& source, const SinkPtr& downstream);

/// What a Transform step passes its results to.
class Emitter {
public:
    explicit Emitter(Sink& sink) : sink(sink) {}
    void operator()(const void* value);
    bool HasEmitted() const { return emitted; }

private:
    Sink& sink;
    bool emitted = false;
};

/// Runs `step` on each value. What the step throws before it emits becomes the stream's error.
Source Transform(Source source, Callback<void(const void*, Emitter&)> step);

Source Empty();
Source Throw(std::exception_ptr error);
Source Return(Boxed value);
Source Defer(Callback<Source()> factory);
Source Take(Source source, int count);
Source TakeWhile(Source source, Callback<bool(const void*)> goOn, bool includeLast);
Source TakeUntil(Source source, Source stop);
Source Skip(Source source, int count);
Source SkipWhile(Source source, Callback<bool(const void*)> skip);
Source SkipUntil(Source source, Source start);
Source Last(Source source, Boxer box);
Source Merge(std::vector<Source> sources);
Source Concat(std::vector<Source> sources);
Source Flatten(Source source, Callback<Source(const void*)> inner, bool latestOnly);
Source Catch(Source source, Callback<Source(const std::exception_ptr&)> fallback);
Source Retry(Source source, int attempts);
Source Finally(Source source, Callback<void()> action);

/// These two emit a std::vector<Boxed> with the latest value of each source. Without boxers,
/// WhenAll keeps no values and asks for none.
Source CombineLatest(std::vector<Source> sources, std::vector<Boxer> boxers);
Source WhenAll(std::vector<Source> sources, std::vector<Boxer> boxers);

/// A wait of some game time or of some frames.
using Wait = Callback<Subscription(Callback<void()>)>;
Wait WaitFor(TimeSpan time);
Wait WaitFor(int frames);

Source Delay(Source source, Boxer box, Wait wait);
Source Debounce(Source source, Boxer box, Wait wait);
Source ThrottleFirst(Source source, Wait wait);
Source Sample(Source source, Boxer box, Source sampler);
Source Timeout(Source source, Wait wait);

/// The subscribers of a subject or an observable value.
class Hub {
public:
    /// `replayCount` values are kept, by way of `box`, for late subscribers.
    explicit Hub(std::size_t replayCount = 0, Boxer box = nullptr);
    ~Hub();

    static std::shared_ptr<Hub> Make(std::size_t replayCount = 0, Boxer box = nullptr);
    static Source AsSource(std::shared_ptr<Hub> hub);

    /// Delivers to those who are subscribed now. A value published during a delivery overtakes it.
    void Next(const void* value);

    /// Like Next, but first finishes any delivery in progress, so that all hear the same order.
    void NextInOrder(const void* value);

    void Error(const std::exception_ptr& error);
    void Complete();

    /// Drops the subscribers without a word to them.
    void Clear();

    bool HasObservers() const;
    bool HasEnded() const { return ended; }
    const void* Latest() const;

private:
    using Sinks = std::vector<SinkPtr>;
    struct Delivery;

    Sinks& EditSinks();

    std::shared_ptr<Sinks> sinks; ///< Copied on writing, so that a delivery keeps its own list.
    std::vector<Delivery*> deliveries;
    std::vector<Boxed> replay;
    std::size_t replayCount;
    Boxer box;
    std::exception_ptr failure;
    bool ended = false;
};

} // namespace Tovrik::Detail
