/*
 * Builds the stream operators out of Relay, Forward and plain sinks. An operator returns a source
 * that captures its inputs and does its work when a sink subscribes, so counters and latest values
 * belong to one subscription. Completing the downstream sink disposes the relays tied to it, which
 * is how an operator leaves its sources early. Operators that join several streams count the open
 * ones and complete the sink when the count reaches zero.
 */
#include "runtime/Stream.h"

#include <algorithm>
#include <optional>

namespace Tovrik::Detail {
namespace {

/// The result of the caller's function; if it throws, the stream ends with that error.
template <class Function>
auto Attempt(const SinkPtr& sink, Function function) -> std::optional<decltype(function())>
{
    std::exception_ptr error;
    try {
        return function();
    } catch (...) {
        error = std::current_exception();
    }
    // Callers have to stop on the empty result. If the sink has no error handler, Error throws and
    // they get no result at all.
    sink->Error(error);
    return std::nullopt;
}

OnNext PassTo(const SinkPtr& sink)
{
    return [sink](const void* value) { sink->Next(value); };
}

/// Completes `sink` when every stream that was counted in has completed.
class Countdown {
public:
    Countdown(SinkPtr sink, std::size_t open)
        : sink(std::move(sink)), open(std::make_shared<std::size_t>(open))
    {}

    void Add() const { ++*open; }

    void operator()() const
    {
        if (--*open == 0)
            sink->Complete();
    }

private:
    SinkPtr sink;
    // Shared, because each relay holds its own copy of the Countdown and all of them must lower
    // the same count.
    std::shared_ptr<std::size_t> open;
};

void ConcatFrom(const std::vector<Source>& sources, std::size_t index, const SinkPtr& sink)
{
    if (index == sources.size())
        return sink->Complete();
    // The next source is subscribed only when this one completes; an error goes to `sink` and ends
    // the chain. The capture copies the vector, so the handler does not depend on the caller's
    // list.
    Relay(sources[index], sink, PassTo(sink), [=] { ConcatFrom(sources, index + 1, sink); });
}

void TryAgain(const Source& source, int attempts, const SinkPtr& sink)
{
    Relay(source, sink, PassTo(sink), {}, [=](const std::exception_ptr& error) {
        // `attempts` counts subscriptions in all: 3 allows the first and two more, and the third
        // error is passed on. Zero or less acts like 1. Values from a failed attempt have already
        // gone downstream.
        attempts > 1 ? TryAgain(source, attempts - 1, sink) : sink->Error(error);
    });
}

bool AllPresent(const std::vector<Boxed>& values)
{
    return std::ranges::find(values, nullptr) == values.end();
}

} // namespace

void Emitter::operator()(const void* value)
{
    // Set before the call, so that an exception from a subscriber inside Next counts as thrown
    // after emitting.
    emitted = true;
    sink.Next(value);
}

Source Transform(Source source, Callback<void(const void*, Emitter&)> step)
{
    return [=](const SinkPtr& sink) {
        Relay(source, sink, [=](const void* value) {
            Emitter emit(*sink);
            try {
                step(value, emit);
            } catch (...) {
                // Once a value went out, the exception may come from a subscriber, so it goes back
                // to the sender and not into the stream.
                if (emit.HasEmitted())
                    throw;
                sink->Error(std::current_exception());
            }
        });
    };
}

Source Empty()
{
    return [](const SinkPtr& sink) { sink->Complete(); };
}

Source Throw(std::exception_ptr error)
{
    return [=](const SinkPtr& sink) { sink->Error(error); };
}

Source Return(Boxed value)
{
    return [=](const SinkPtr& sink) {
        sink->Next(value.get());
        sink->Complete();
    };
}

Source Defer(Callback<Source()> factory)
{
    return [=](const SinkPtr& sink) {
        // The factory runs anew for each subscriber. If it returns an empty source, the sink stays
        // open and hears nothing.
        if (const auto source = Attempt(sink, factory); source && *source)
            (*source)(sink);
    };
}

Source Take(Source source, int count)
{
    if (count <= 0)
        return Empty();
    return [=](const SinkPtr& sink) {
        Relay(source, sink, [sink, left = count](const void* value) mutable {
            if (left == 0)
                return;
            // Counted before the value is passed on. With a count of 1, a subscriber that makes
            // the source emit again during Next finds `left` at 0, and that value is dropped.
            const bool last = --left == 0;
            sink->Next(value);
            if (last)
                sink->Complete();
        });
    };
}

Source TakeWhile(Source source, Callback<bool(const void*)> goOn, bool includeLast)
{
    return [=](const SinkPtr& sink) {
        Relay(source, sink, [=](const void* value) {
            if (includeLast)
                sink->Next(value);
            // The subscriber may have unsubscribed during Next; the condition is then not asked.
            // For 1, 2, 5, 1 and "below 3", the result is 1, 2, or 1, 2, 5 with `includeLast`.
            if (sink->IsDisposed())
                return;
            if (!goOn(value))
                sink->Complete();
            else if (!includeLast)
                sink->Next(value);
        });
    };
}

Source TakeUntil(Source source, Source stop)
{
    return [=](const SinkPtr& sink) {
        // Subscribed before the source, so a stop that fires at once lets nothing through. The
        // empty handler keeps a stop that merely completes from ending the result; its errors
        // still do.
        Relay(
            stop, sink, [sink](const void*) { sink->Complete(); }, [] {});
        Forward(source, sink);
    };
}

Source Skip(Source source, int count)
{
    return [=](const SinkPtr& sink) {
        Relay(source, sink, [sink, left = count](const void* value) mutable {
            if (left > 0)
                --left;
            else
                sink->Next(value);
        });
    };
}

Source SkipWhile(Source source, Callback<bool(const void*)> skip)
{
    return [=](const SinkPtr& sink) {
        Relay(source, sink, [=, skipping = true](const void* value) mutable {
            // Once false it stays false and `skip` is not called again: 1, 5, 2 with "below 3"
            // skipped gives 5, 2.
            skipping = skipping && skip(value);
            if (!skipping)
                sink->Next(value);
        });
    };
}

Source SkipUntil(Source source, Source start)
{
    return [=](const SinkPtr& sink) {
        const auto started = std::make_shared<bool>(false);
        // If `start` completes without a value, the gate stays shut and the result only ends when
        // the source does.
        Relay(
            Take(start, 1), sink, [=](const void*) { *started = true; }, [] {});
        Relay(source, sink, [=](const void* value) {
            if (*started)
                sink->Next(value);
        });
    };
}

Source Last(Source source, Boxer box)
{
    // With one source, WhenAll keeps just the newest value and emits it at completion. A source
    // that completes without a value gives a plain completion.
    return Transform(WhenAll({std::move(source)}, {box}), [](const void* values, Emitter& emit) {
        emit(static_cast<const std::vector<Boxed>*>(values)->front().get());
    });
}

Source Merge(std::vector<Source> sources)
{
    return [=](const SinkPtr& sink) {
        // The extra one stands for the loop itself. With two sources that complete at once the
        // count goes 3, 2, 1, and only the call after the loop makes it 0; without it, the first
        // could end the result before the second is subscribed. No sources at all completes at
        // once.
        const Countdown finish(sink, sources.size() + 1);
        for (const auto& source : sources)
            Relay(source, sink, PassTo(sink), finish);
        finish();
    };
}

Source Concat(std::vector<Source> sources)
{
    return [=](const SinkPtr& sink) { ConcatFrom(sources, 0, sink); };
}

Source Flatten(Source source, Callback<Source(const void*)> inner, bool latestOnly)
{
    return [=](const SinkPtr& sink) {
        // Starts at 1 for the outer source; each inner stream adds one.
        const Countdown finish(sink, 1);
        const auto onValue = [=, latest = SinkPtr()](const void* value) mutable {
            const auto next = Attempt(sink, [&] { return inner(value); });
            if (!next)
                return;
            finish.Add();
            const auto gate = std::make_shared<Sink>(
                PassTo(sink), [sink](const std::exception_ptr& error) { sink->Error(error); }, finish);
            sink->Add(gate);
            // Completed and not just disposed, because only completion runs `finish` and lowers
            // the count; otherwise the result would never complete. The new stream is counted in
            // first. A previous gate that has already ended ignores the call, so it is not counted
            // out twice.
            if (const auto previous = latestOnly ? std::exchange(latest, gate) : nullptr)
                previous->Complete();
            Forward(*next, gate);
        };
        Relay(source, sink, onValue, finish);
    };
}

Source Catch(Source source, Callback<Source(const std::exception_ptr&)> fallback)
{
    return [=](const SinkPtr& sink) {
        Relay(source, sink, PassTo(sink), {}, [=](const std::exception_ptr& error) {
            // The fallback is forwarded without another catch, so its own error reaches the sink,
            // as does one thrown while making it.
            if (const auto next = Attempt(sink, [&] { return fallback(error); }))
                Forward(*next, sink);
        });
    };
}

Source Retry(Source source, int attempts)
{
    return [=](const SinkPtr& sink) { TryAgain(source, attempts, sink); };
}

Source Finally(Source source, Callback<void()> action)
{
    return [=](const SinkPtr& sink) {
        // Added before the source is subscribed, so that it also runs for a source that ends at
        // once. It runs on disposal, which comes after the sink's ending handler.
        sink->Add(action);
        Forward(source, sink);
    };
}

Source CombineLatest(std::vector<Source> sources, std::vector<Boxer> boxers)
{
    return [=](const SinkPtr& sink) {
        const auto latest = std::make_shared<std::vector<Boxed>>(sources.size());
        const Countdown finish(sink, sources.size() + 1);
        for (std::size_t index = 0; index < sources.size(); ++index) {
            const auto onValue = [sink, latest, index, box = boxers[index]](const void* value) {
                (*latest)[index] = box(value);
                if (AllPresent(*latest)) {
                    // A copy, because a subscriber may cause a new value during Next and so change
                    // `latest`.
                    const auto combination = *latest;
                    sink->Next(&combination);
                }
            };
            // A source that completes without a value rules out any combination, so the result
            // ends at once. One that had a value keeps it in use while the others go on.
            Relay(sources[index], sink, onValue, [=] { (*latest)[index] ? finish() : sink->Complete(); });
        }
        finish();
    };
}

Source WhenAll(std::vector<Source> sources, std::vector<Boxer> boxers)
{
    return [=](const SinkPtr& sink) {
        const auto last = std::make_shared<std::vector<Boxed>>(sources.size());
        const auto open = std::make_shared<std::size_t>(sources.size() + 1);
        const auto finish = [=] {
            if (--*open > 0)
                return;
            // With boxers, a source that completed without a value means no emission, just
            // completion. Without them the vector holds only nulls and serves as a bare signal. No
            // sources gives an empty vector at once.
            if (boxers.empty() || AllPresent(*last))
                sink->Next(last.get());
            sink->Complete();
        };
        for (std::size_t index = 0; index < sources.size(); ++index) {
            const auto onValue = [=](const void* value) {
                if (!boxers.empty())
                    (*last)[index] = boxers[index](value);
            };
            Relay(sources[index], sink, onValue, finish);
        }
        finish();
    };
}

} // namespace Tovrik::Detail
