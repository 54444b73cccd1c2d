#pragma once

#include "runtime/Observable.h"

#include <typeindex>
#include <unordered_map>

namespace Tovrik {

/// Carries events to those who currently listen for their exact type, synchronously and in the
/// order of subscribing.
class MessageBroker {
public:
    /// The broker of the whole process; it outlives every reboot.
    static const std::shared_ptr<MessageBroker>& Default();

    template <class Event>
    void Publish(const Event& event)
    {
        Channel(typeid(Event))->Next(&event);
    }

    template <class Event>
    Observable<Event> Receive()
    {
        return Observable<Event>(Detail::Hub::AsSource(Channel(typeid(Event))));
    }

private:
    std::shared_ptr<Detail::Hub> Channel(std::type_index type);

    std::unordered_map<std::type_index, std::shared_ptr<Detail::Hub>> channels;
};

} // namespace Tovrik
