#pragma once

#include "runtime/Observable.h"

namespace Tovrik {

/// A stream that is fed by hand and heard by its current subscribers. Copies share the one stream;
/// hand it out as an Observable<T>.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(Detail::Hub::Make()) {}

    // Each call keeps the hub alive, because a subscriber may destroy the subject's owner.
    void OnNext(const T& value) const { Hub()->Next(&value); }
    void OnError(const std::exception_ptr& error) const { Hub()->Error(error); }
    void OnCompleted() const { Hub()->Complete(); }

    void OnNext() const requires std::is_same_v<T, Unit> { OnNext(Unit()); }

    /// Ends the current subscriptions without notifying them.
    void DropSubscribers() const { Hub()->Clear(); }

    bool HasObservers() const { return hub->HasObservers(); }
    bool HasEnded() const { return hub->HasEnded(); }

protected:
    explicit Subject(std::shared_ptr<Detail::Hub> shared)
        : Observable<T>(Detail::Hub::AsSource(shared)), hub(std::move(shared))
    {}

    std::shared_ptr<Detail::Hub> Hub() const { return hub; }

private:
    std::shared_ptr<Detail::Hub> hub;
};

/// A subject that first hands each new subscriber its last values, also after it has ended.
template <class T = Unit>
class ReplaySubject : public Subject<T> {
public:
    ReplaySubject() : ReplaySubject(1) {}
    explicit ReplaySubject(std::size_t bufferSize) : Subject<T>(Detail::Hub::Make(bufferSize, Detail::Box<T>))
    {}

    std::optional<T> Latest() const
    {
        const void* value = this->Hub()->Latest();
        return value ? std::optional<T>(Detail::As<T>(value)) : std::nullopt;
    }
};

} // namespace Tovrik
