#pragma once

#include "runtime/Subject.h"

#include <algorithm>

namespace Tovrik {

/// An item that has entered or left a list, and its place there.
template <class T>
struct CollectionEvent {
    int Index;
    T Value;
};

/// A list that can be watched. Each change is announced after it is made: first the item, then the
/// new count. Clear announces a reset, not each removal.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(ReactiveCollection&&) noexcept = default;

    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when the item is not there.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(items.begin(), items.end(), item);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item)
    {
        if (index < 0 || index > Count())
            throw std::out_of_range("Insertion beyond the end of a list");
        items.insert(items.begin() + index, item);
        added.OnNext({index, std::move(item)});
        counted.OnNext(Count());
    }

    /// Announced as a removal and an addition.
    void Replace(int index, T item)
    {
        T old = std::exchange(items.at(static_cast<std::size_t>(index)), item);
        removed.OnNext({index, std::move(old)});
        added.OnNext({index, std::move(item)});
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index)
    {
        T item = (*this)[index];
        items.erase(items.begin() + index);
        removed.OnNext({index, std::move(item)});
        counted.OnNext(Count());
    }

    void Clear()
    {
        const auto old = std::exchange(items, {});
        reset.OnNext();
        if (!old.empty())
            counted.OnNext(Count());
    }

    Observable<CollectionEvent<T>> ObserveAdd() const { return added; }
    Observable<CollectionEvent<T>> ObserveRemove() const { return removed; }
    Observable<Unit> ObserveReset() const { return reset; }

    /// With `notifyCurrentCount`, subscribe while the list is alive.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const
    {
        if (!notifyCurrentCount)
            return counted;
        return Observable<int>::Create([this](const Observer<int>& observer) {
            auto subscription = counted.Subscribe([observer](int count) { observer.OnNext(count); });
            observer.OnNext(Count());
            return subscription;
        });
    }

private:
    std::vector<T> items;
    Subject<CollectionEvent<T>> added;
    Subject<CollectionEvent<T>> removed;
    Subject<int> counted;
    Subject<> reset;
};

} // namespace Tovrik
