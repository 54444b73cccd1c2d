#pragma once

#include "core/OrderedMap.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

/// A number that counts how the player plays. Dates are kept as their ticks.
class StatisticModel final : public ReactiveProperty<double> {
public:
    explicit StatisticModel(bool isSavedInSharedData) : StatisticModel(0, isSavedInSharedData) {}
    StatisticModel(double value, bool isSavedInSharedData)
        : ReactiveProperty(value), IsSavedInSharedData(isSavedInSharedData)
    {}

    void Add(double amount) { Set(Value() + amount); }

    /// Kept in the shared save, so that the evergreen game and events all see it.
    bool IsSavedInSharedData;
};

/// A game's statistics by name, ignoring case.
class StatisticMap final : public OrderedMap<std::string, std::shared_ptr<StatisticModel>> {
public:
    StatisticMap() : OrderedMap(KeyComparison::IgnoreCase) {}

    /// The statistic under `name`, added at 0 if need be. One that a save restored keeps its value and its
    /// flag.
    std::shared_ptr<StatisticModel> GetOrAdd(const std::string& name, bool isSavedInSharedData)
    {
        auto& statistic = (*this)[name];
        if (!statistic)
            statistic = std::make_shared<StatisticModel>(isSavedInSharedData);
        return statistic;
    }
};

} // namespace Tovrik
