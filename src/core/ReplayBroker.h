#pragma once

#include "runtime/Subject.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Tovrik {

/// A broker for events that stand for a state. It keeps the last event of each type and hands it to every
/// later subscriber inside `Subscribe`, so that whoever comes after the fact still learns of it.
class ReplayBroker {
public:
    /// The broker of the whole process. A reboot resets it.
    static const std::shared_ptr<ReplayBroker>& Default();

    template <class Event>
    void Publish(const Event& event)
    {
        if (!isDisposed)
            Channel<Event>().OnNext(event);
    }

    /// Throws std::logic_error once the broker is disposed.
    template <class Event>
    Observable<Event> Receive()
    {
        return Channel<Event>();
    }

    /// Forgets every event. Those who have subscribed so far hear nothing more, and are not told.
    void Reset();

    /// Resets the broker for good; later events are dropped.
    void Dispose();

private:
    template <class Event>
    ReplaySubject<Event> Channel()
    {
        std::shared_ptr<void>& subject = Slot(typeid(Event));
        if (!subject)
            subject = std::make_shared<ReplaySubject<Event>>();
        return *static_cast<ReplaySubject<Event>*>(subject.get());
    }

    std::shared_ptr<void>& Slot(std::type_index type);

    bool isDisposed = false;
    std::unordered_map<std::type_index, std::shared_ptr<void>> notifiers;
};

} // namespace Tovrik
