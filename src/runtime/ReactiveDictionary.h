/*
 * Holds the entries in a vector and finds them through a map from key to index. `Set`, `Remove`
 * and `Clear` bring both up to date before they notify the subjects, so a handler can already read
 * the changed dictionary. The entry's event goes out before the count, and a replacement sends no
 * count.
 */
#pragma once

#include "runtime/Format.h"
#include "runtime/Subject.h"

#include <algorithm>
#include <map>

namespace Tovrik {

template <class K, class V>
struct DictionaryEvent {
    K Key;
    V Value;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

/// A map that can be watched. It keeps its entries in the order of adding, since that order shows
/// in saves. `Less` decides which keys are the same.
template <class K, class V, class Less = std::less<>>
class ReactiveDictionary {
public:
    ReactiveDictionary() = default;
    ReactiveDictionary(ReactiveDictionary&&) noexcept = default;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool ContainsKey(const K& key) const { return places.contains(key); }

    /// Null when the key is not there; good until the next change.
    const V* Find(const K& key) const
    {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].second;
    }

    const V& At(const K& key) const
    {
        if (const V* value = Find(key))
            return *value;
        // Only text and number keys are put into the message; other key types get the plain one.
        if constexpr (std::is_convertible_v<K, std::string> || std::is_arithmetic_v<K>)
            throw KeyNotFoundError(Format("Key not found [{0}]", key));
        throw KeyNotFoundError("Key not found");
    }

    // Returns a copy, which stays good after later changes, unlike the pointer from `Find`.
    V ValueOr(const K& key, V fallback = V()) const
    {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds the entry or replaces its value; a replacement is announced even if nothing differs.
    void Set(K key, V value)
    {
        // The size before the append is the index the new entry is about to get.
        const auto [place, isNew] = places.try_emplace(key, entries.size());
        if (isNew) {
            entries.emplace_back(key, value);
            added.OnNext({std::move(key), std::move(value)});
            counted.OnNext(Count());
        } else {
            // The entry keeps its place and its first key. If `Less` treats "a" and "A" as the
            // same, the event carries the key passed in, not the stored one.
            V old = std::exchange(entries[place->second].second, value);
            replaced.OnNext({std::move(key), std::move(old), std::move(value)});
        }
    }

    bool Remove(const K& key)
    {
        const auto place = places.find(key);
        if (place == places.end())
            return false;
        const auto index = place->second;
        // Copied before the erasures, because the event is sent after the entry is gone.
        const DictionaryEvent<K, V> event{entries[index].first, entries[index].second};
        places.erase(place);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        // Later entries have moved down by one: after index 1 is removed, index 2 becomes 1. This
        // makes a removal linear in the number of entries.
        for (auto& [other, otherIndex] : places)
            otherIndex -= otherIndex > index ? 1 : 0;
        removed.OnNext(event);
        counted.OnNext(Count());
        return true;
    }

    void Clear()
    {
        // The old entries tell whether the count changed; a reset is announced even for an empty
        // dictionary.
        const auto old = std::exchange(entries, {});
        places.clear();
        reset.OnNext();
        if (!old.empty())
            counted.OnNext(Count());
    }

    Observable<DictionaryEvent<K, V>> ObserveAdd() const { return added; }
    Observable<DictionaryEvent<K, V>> ObserveRemove() const { return removed; }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return replaced; }
    Observable<int> ObserveCountChanged() const { return counted; }
    Observable<Unit> ObserveReset() const { return reset; }

private:
    std::vector<std::pair<K, V>> entries;
    // Each index here must point at the entry with the same key in `entries`, and both have the
    // same size.
    std::map<K, std::size_t, Less> places;
    Subject<DictionaryEvent<K, V>> added;
    Subject<DictionaryEvent<K, V>> removed;
    Subject<DictionaryReplaceEvent<K, V>> replaced;
    Subject<int> counted;
    Subject<> reset;
};

} // namespace Tovrik
