#pragma once

#include "core/KeyComparison.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"

#include <utility>
#include <vector>

namespace Tovrik {

/// A map that keeps its entries in the order of adding, for maps whose order shows in a save or a
/// payload. References to its values are good until the next entry is added or removed.
template <class Key, class Value>
class OrderedMap {
public:
    explicit OrderedMap(KeyComparison comparison = KeyComparison::Exact) : places(comparison) {}

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool ContainsKey(const Key& key) const { return places.contains(key); }

    /// Null when the key is not there.
    const Value* Find(const Key& key) const
    {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].second;
    }

    /// Throws `KeyNotFoundError` when the key is not there.
    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw KeyNotFoundError(Format("The key [{0}] is not in the map.", key));
    }

    Value ValueOr(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// The value under `key`, which is added with a default value if need be.
    Value& operator[](const Key& key)
    {
        const auto [place, isNew] = places.try_emplace(key, entries.size());
        if (isNew)
            entries.emplace_back(key, Value{});
        return entries[place->second].second;
    }

    void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }

    /// Throws `std::invalid_argument` when the key is taken.
    void Add(const Key& key, Value value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument(Format("The key [{0}] is already in the map.", key));
        Set(key, std::move(value));
    }

    bool Remove(const Key& key)
    {
        const auto place = places.find(key);
        if (place == places.end())
            return false;
        const std::size_t index = place->second;
        places.erase(place);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& [other, otherIndex] : places)
            if (otherIndex > index)
                --otherIndex;
        return true;
    }

    void Clear()
    {
        entries.clear();
        places.clear();
    }

private:
    std::vector<std::pair<Key, Value>> entries;
    KeyedMap<Key, std::size_t> places;
};

} // namespace Tovrik
