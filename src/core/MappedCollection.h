#pragma once

#include "core/KeyComparison.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrik {

/// An ordered list whose elements can also be found by a key taken from the element itself. Balance
/// tables and most collections of the game model are small subclasses that supply `GetKey`.
///
/// Keys are unique. An operation that fails (`std::invalid_argument` for a duplicate key,
/// `KeyNotFoundError` for a missing one, `std::out_of_range` for an index) changes nothing.
template <class Key, class Value>
class MappedCollection {
public:
    using value_type = Value;
    using const_iterator = typename std::vector<Value>::const_iterator;

    virtual ~MappedCollection() = default;

    virtual Key GetKey(const Value& value) const = 0;

    const_iterator begin() const { return values.begin(); }
    const_iterator end() const { return values.end(); }
    int Count() const { return static_cast<int>(values.size()); }
    bool IsEmpty() const { return values.empty(); }
    const std::vector<Value>& Values() const { return values; }
    const Value& At(int index) const { return *Position(index, 1); }
    const Value& operator[](int index) const { return At(index); }

    /// The position of `value`, or -1.
    int IndexOf(const Value& value) const
    {
        const auto found = std::ranges::find(values, value);
        return found == values.end() ? -1 : static_cast<int>(found - values.begin());
    }

    bool Contains(const Value& value) const { return IndexOf(value) >= 0; }
    bool ContainsKey(const Key& key) const { return map.contains(key); }

    const Value& Get(const Key& key) const
    {
        const auto found = map.find(key);
        if (found == map.end())
            throw KeyNotFoundError("The key [" + ToText(key) + "] is not in the collection.");
        return found->second;
    }

    /// The value under `key`, or `fallback` (null, for a collection of shared records).
    Value TryGetValue(const Key& key, Value fallback = {}) const
    {
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }

    void Add(Value value) { Insert(Count(), std::move(value)); }

    void Insert(int index, Value value)
    {
        const auto position = Position(index, 0);
        AddKey(map, value);
        values.insert(position, std::move(value));
    }

    template <class Range = std::vector<Value>>
    void AddRange(const Range& range)
    {
        InsertRange(Count(), range);
    }

    template <class Range = std::vector<Value>>
    void InsertRange(int index, const Range& range)
    {
        const auto position = Position(index, 0);
        auto grown = map;
        for (const auto& value : range)
            AddKey(grown, value);
        values.insert(position, std::ranges::begin(range), std::ranges::end(range));
        map = std::move(grown);
    }

    /// Replaces the element at `index`.
    void SetAt(int index, Value value)
    {
        const Key replaced = GetKey(At(index));
        const Key key = GetKey(value);
        if (map.contains(key) && !map.key_eq()(key, replaced))
            ThrowDuplicate(key);
        map.erase(replaced);
        map.emplace(key, value);
        values[index] = std::move(value);
    }

    /// Replaces the element under `key` in its place, or appends one. It is filed under `key` as given.
    void Set(const Key& key, Value value)
    {
        const auto found = map.find(key);
        if (found == map.end())
            values.push_back(value);
        else
            *std::ranges::find(values, found->second) = value;
        map.insert_or_assign(key, std::move(value));
    }

    bool Remove(const Value& value)
    {
        const int index = IndexOf(value);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int count)
    {
        const auto first = Position(index, count);
        std::for_each(first, first + count, [this](const Value& value) { map.erase(GetKey(value)); });
        values.erase(first, first + count);
    }

    /// Removes every element that matches, and returns how many did.
    template <class Predicate>
    int RemoveAll(Predicate matches)
    {
        return static_cast<int>(std::erase_if(values, [&](const Value& value) {
            if (!matches(value))
                return false;
            map.erase(GetKey(value));
            return true;
        }));
    }

    void Clear()
    {
        values.clear();
        map.clear();
    }

    /// Reorders the list; elements that compare equal keep their order.
    template <class Less>
    void Sort(Less less)
    {
        std::stable_sort(values.begin(), values.end(), less);
    }

    /// Files every element again, for use after their keys have changed.
    void RecreateMap()
    {
        KeyedMap<Key, Value> fresh(map.key_eq().Comparison);
        for (const auto& value : values)
            AddKey(fresh, value);
        map = std::move(fresh);
    }

protected:
    explicit MappedCollection(KeyComparison comparison = KeyComparison::Exact) : map(comparison) {}
    MappedCollection(const MappedCollection&) = default;
    MappedCollection& operator=(const MappedCollection&) = default;

private:
    /// The start of the `count` elements from `index`, all of which must exist.
    const_iterator Position(int index, int count) const
    {
        if (index < 0 || count < 0 || index > Count() - count)
            throw std::out_of_range("The index [" + std::to_string(index) + "] is outside the collection.");
        return values.begin() + index;
    }

    void AddKey(KeyedMap<Key, Value>& target, const Value& value) const
    {
        const Key key = GetKey(value);
        if (!target.emplace(key, value).second)
            ThrowDuplicate(key);
    }

    [[noreturn]] static void ThrowDuplicate(const Key& key)
    {
        throw std::invalid_argument("The key [" + ToText(key) + "] is already in the collection.");
    }

    std::vector<Value> values;
    KeyedMap<Key, Value> map;
};

} // namespace Tovrik
