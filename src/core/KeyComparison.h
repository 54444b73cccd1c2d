#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tovrik {

/// How the text keys of a collection are matched. Keys of other types always match exactly.
enum class KeyComparison { Exact, IgnoreCase };

/// Hash and equality for the keys of an unordered container, in one object.
template <class Key>
struct KeyMatcher {
    KeyComparison Comparison = KeyComparison::Exact;

    std::size_t operator()(const Key& key) const { return std::hash<Key>{}(key); }
    bool operator()(const Key& a, const Key& b) const { return a == b; }
};

/// Ids are ASCII, so only ASCII letters are folded, whatever the player's language.
template <>
struct KeyMatcher<std::string> {
    KeyComparison Comparison = KeyComparison::Exact;

    std::size_t operator()(std::string_view key) const
    {
        std::size_t hash = 0;
        for (char c : key)
            hash = hash * 131 + static_cast<unsigned char>(Fold(c));
        return hash;
    }

    bool operator()(std::string_view a, std::string_view b) const
    {
        return std::ranges::equal(a, b, [this](char x, char y) { return Fold(x) == Fold(y); });
    }

private:
    char Fold(char c) const
    {
        const bool folds = Comparison == KeyComparison::IgnoreCase && c >= 'A' && c <= 'Z';
        return folds ? static_cast<char>(c - 'A' + 'a') : c;
    }
};

/// A hash map whose key comparison is chosen when it is made.
template <class Key, class Value>
class KeyedMap : public std::unordered_map<Key, Value, KeyMatcher<Key>, KeyMatcher<Key>> {
public:
    explicit KeyedMap(KeyComparison comparison = KeyComparison::Exact)
        : KeyedMap::unordered_map(0, KeyMatcher<Key>{comparison}, KeyMatcher<Key>{comparison})
    {}
};

} // namespace Tovrik
