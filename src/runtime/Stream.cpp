/*
 * Carries untyped values from sources to sinks and keeps the rules for how a subscription ends.
 * Subscribe makes a sink that stands alone, while Relay ties a new sink to a downstream one, so
 * that ending the lower sink also ends what feeds it. A sink accepts one ending, runs the handler
 * for it and then disposes itself. Hub fans values out to a copy-on-write list of sinks, replays
 * kept values to late ones, and can put nested deliveries in order.
 */
#include "runtime/Stream.h"

#include <algorithm>
#include <utility>

namespace Tovrik::Detail {
namespace {

template <class Action>
class AtExit {
public:
    explicit AtExit(Action action) : action(std::move(action)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { action(); }

private:
    Action action;
};

} // namespace

Sink::Sink(OnNext onNext, OnError onError, OnCompleted onCompleted)
    : onNext(std::move(onNext)), onError(std::move(onError)), onCompleted(std::move(onCompleted))
{}

void Sink::Next(const void* value)
{
    if (!ended && !IsDisposed() && onNext)
        onNext(value);
}

void Sink::Error(const std::exception_ptr& error)
{
    // `ended` is set before the handler runs, so a value or a second ending that the handler sets
    // off is dropped.
    if (IsDisposed() || std::exchange(ended, true))
        return;
    // Disposes after the handler returns or throws, and also when the error is rethrown for want
    // of a handler.
    const AtExit dispose{[this] { Dispose(); }};
    if (!onError)
        std::rethrow_exception(error);
    onError(error);
}

void Sink::Complete()
{
    if (IsDisposed() || std::exchange(ended, true))
        return;
    const AtExit dispose{[this] { Dispose(); }};
    if (onCompleted)
        onCompleted();
}

void Sink::OnDisposed()
{
    // Relay's handlers hold the downstream sink by shared pointer; clearing them lets it go even
    // while something still holds this sink.
    onNext = {};
    onError = {};
    onCompleted = {};
}

Subscription Subscribe(const Source& source, OnNext onNext, OnError onError, OnCompleted onCompleted)
{
    const auto sink = std::make_shared<Sink>(std::move(onNext), std::move(onError), std::move(onCompleted));
    Subscription subscription(sink);
    if (source)
        source(sink);
    return subscription;
}

SinkPtr Relay(const Source& source, const SinkPtr& downstream, OnNext onNext, OnCompleted onCompleted,
              OnError onError)
{
    if (!onCompleted)
        onCompleted = [downstream] { downstream->Complete(); };
    if (!onError)
        onError = [downstream](const std::exception_ptr& error) { downstream->Error(error); };
    auto sink = std::make_shared<Sink>(std::move(onNext), std::move(onError), std::move(onCompleted));

    // Tied before it is subscribed, because a source may deliver and end inside that call.
    downstream->Add(sink);
    if (source && !sink->IsDisposed())
        source(sink);
    return sink;
}

SinkPtr Forward(const Source& source, const SinkPtr& downstream)
{
    return Relay(source, downstream, [downstream](const void* value) { downstream->Next(value); });
}

// One call of NextInOrder, living on that call's stack. Nested calls move `next` on as well, so
// each sink gets the value once.
struct Hub::Delivery {
    bool IsDone() const { return next == sinks->size(); }

    const void* value;
    std::shared_ptr<const Sinks> sinks;
    std::size_t next = 0;
};

Hub::Hub(std::size_t replayCount, Boxer box) : replayCount(replayCount), box(box) {}

Hub::~Hub() = default;

std::shared_ptr<Hub> Hub::Make(std::size_t replayCount, Boxer box)
{
    return std::make_shared<Hub>(replayCount, box);
}

Source Hub::AsSource(std::shared_ptr<Hub> hub)
{
    return [hub](const SinkPtr& sink) {
        // Read before the replay, whose subscribers may end the hub. In that case the sink is
        // already in the list and hears the ending from Error.
        const bool wasOver = hub->ended;
        if (!wasOver) {
            hub->EditSinks().push_back(sink);
            // The hub owns its sinks, so the way back is weak to avoid a cycle.
            sink->Add([owner = std::weak_ptr(hub), leaving = sink.get()] {
                if (const auto alive = owner.lock())
                    std::erase_if(alive->EditSinks(),
                                  [&](const auto& each) { return each.get() == leaving; });
            });
        }
        // Replays from a copy, because a subscriber may publish in reply and so change `replay`.
        for (const auto& value : std::vector(hub->replay))
            sink->Next(value.get());
        if (wasOver)
            hub->failure ? sink->Error(hub->failure) : sink->Complete();
    };
}

Hub::Sinks& Hub::EditSinks()
{
    // A count of 1 means that no delivery holds the list, so it can be edited in place; otherwise
    // the edit goes to a copy, or to a new list if there was none.
    if (sinks.use_count() != 1)
        sinks = sinks ? std::make_shared<Sinks>(*sinks) : std::make_shared<Sinks>();
    return *sinks;
}

void Hub::Next(const void* value)
{
    if (ended)
        return;
    // Kept before it is delivered, so a sink that subscribes during the delivery, and is not in
    // its list, gets the value from the replay.
    if (replayCount > 0) {
        replay.push_back(box(value));
        if (replay.size() > replayCount)
            replay.erase(replay.begin());
    }
    if (const auto listeners = sinks) {
        for (const auto& sink : *listeners)
            sink->Next(value);
    }
}

void Hub::NextInOrder(const void* value)
{
    if (!HasObservers())
        return;
    Delivery own{value, sinks};
    deliveries.push_back(&own);
    const AtExit leave{[this] { deliveries.pop_back(); }};
    while (!own.IsDone()) {
        // Say A and B listen and A answers 1 by publishing 2. The nested call finds the delivery
        // of 1 unfinished and gives 1 to B, then 2 to A and B; the outer loop then has nothing
        // left. `next` moves on before the call, or the nested one would give 1 to A again.
        auto& oldest = **std::ranges::find_if_not(deliveries, &Delivery::IsDone);
        (*oldest.sinks)[oldest.next++]->Next(oldest.value);
    }
}

void Hub::Error(const std::exception_ptr& error)
{
    if (std::exchange(ended, true))
        return;
    failure = error;
    // Moving the list out leaves `sinks` null, so the cleanups of the ending sinks edit a new list
    // and not the one being walked.
    if (const auto listeners = std::move(sinks)) {
        for (const auto& sink : *listeners)
            error ? sink->Error(error) : sink->Complete();
    }
}

void Hub::Complete()
{
    // A null error stands for completion, here and in `failure` for late subscribers.
    Error(nullptr);
}

void Hub::Clear()
{
    // `ended` stays unset, so the hub can take new subscribers afterwards.
    if (const auto listeners = std::move(sinks)) {
        for (const auto& sink : *listeners)
            sink->Dispose();
    }
}

bool Hub::HasObservers() const
{
    return sinks && !sinks->empty();
}

const void* Hub::Latest() const
{
    return replay.empty() ? nullptr : replay.back().get();
}

} // namespace Tovrik::Detail
