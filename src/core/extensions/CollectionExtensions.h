#pragma once

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tovrik {

/// The value stored under the key, or `defaultValue`. Unlike `operator[]` it never adds an entry.
template <class Map, class Key>
typename Map::mapped_type TryGetValue(const Map& map, const Key& key,
                                      typename Map::mapped_type defaultValue = {})
{
    const auto found = map.find(key);
    return found == map.end() ? std::move(defaultValue) : found->second;
}

/// Stores the value under the key; an existing value is replaced only on request.
template <class Map, class Key>
void TryAddValue(Map& map, const Key& key, typename Map::mapped_type value, bool overwriteValueIfKeyExists)
{
    if (overwriteValueIfKeyExists || map.find(key) == map.end())
        map[key] = std::move(value);
}

/// The selector's result for each two neighbours: one result fewer than there are elements.
template <class Range, class Selector>
auto Pairwise(const Range& range, Selector selector)
{
    std::vector<std::decay_t<decltype(selector(*std::begin(range), *std::begin(range)))>> results;
    auto previous = std::begin(range);
    if (previous == std::end(range))
        return results;
    for (auto current = std::next(previous); current != std::end(range); previous = current++)
        results.push_back(selector(*previous, *current));
    return results;
}

} // namespace Tovrik
