#pragma once

#include "runtime/Observable.h"

namespace Tovrik {

/// A value that can be watched: a new subscriber gets the current value, then every change. When
/// a subscriber changes it again, all subscribers still hear the changes in the order they were
/// made, so none is left with a stale value.
///
/// Hand it out as a const reference for reading and watching, or as an Observable<T>.
template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<State>(std::move(initial)), 0) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;

    // Assigning a whole property would cut off the subscribers of this one; use Set.
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return state->value; }

    /// Notifies only if the value differs.
    void Set(T value)
    {
        if (!Detail::Same(state->value, value))
            SetAndForceNotify(std::move(value));
    }

    void SetAndForceNotify(T value)
    {
        const auto alive = state;
        alive->value = value;
        alive->hub.NextInOrder(&value);
    }

    void SetSilently(T value) { state->value = std::move(value); }

    /// The changes alone, without the current value.
    Observable<T> Changes() const { return Observable<T>(ChangesOf(state)); }

    /// Completes the subscribers; the value can still be read and set.
    void Complete() { std::shared_ptr(state)->hub.Complete(); }

    bool HasObservers() const { return state->hub.HasObservers(); }

private:
    struct State {
        explicit State(T value) : value(std::move(value)) {}

        T value;
        Detail::Hub hub;
    };

    ReactiveProperty(std::shared_ptr<State> shared, int)
        : Observable<T>([shared](const Detail::SinkPtr& sink) {
              ChangesOf(shared)(sink);
              const T current = shared->value;
              sink->Next(&current);
          }),
          state(std::move(shared))
    {}

    static Detail::Source ChangesOf(const std::shared_ptr<State>& state)
    {
        return Detail::Hub::AsSource(std::shared_ptr<Detail::Hub>(state, &state->hub));
    }

    std::shared_ptr<State> state;
};

template <class T, class Value>
void BindValue(ReactiveProperty<T>& property, const Value& value)
{
    property.Set(value);
}

/// An observable value that follows a stream for as long as it lives.
template <class T>
class DerivedProperty : public Observable<T> {
public:
    explicit DerivedProperty(const Observable<T>& stream, T initial = T())
        : DerivedProperty(stream, std::make_shared<ReactiveProperty<T>>(std::move(initial)), 0)
    {}

    const T& Value() const { return property->Value(); }

private:
    DerivedProperty(const Observable<T>& stream, std::shared_ptr<ReactiveProperty<T>> shared, int)
        : Observable<T>(*shared), property(std::move(shared)), following(stream.BindTo(*property))
    {}

    std::shared_ptr<ReactiveProperty<T>> property;
    Subscription following;
};

} // namespace Tovrik
