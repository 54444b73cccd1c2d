#pragma once

#include "runtime/Time.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Tovrik {

/// One named value of the analytics SDK, which knows whether it has ever been written.
template <class T>
class TypedStatistic {
public:
    explicit TypedStatistic(std::string key) : Key(std::move(key)) {}

    const std::string Key;
    bool IsSet = false;

    const T& Value() const { return value; }

    void Set(T newValue)
    {
        value = std::move(newValue);
        IsSet = true;
    }

    void Reset()
    {
        value = T();
        IsSet = false;
    }

private:
    T value{};
};

using StatisticBool = TypedStatistic<bool>;
using StatisticDate = TypedStatistic<DateTime>;
using StatisticDouble = TypedStatistic<double>;
using StatisticLong = TypedStatistic<std::int64_t>;
using StatisticString = TypedStatistic<std::string>;

/// Every statistic by type, each list in the order in which its keys were first asked for. The shared
/// save stores this.
struct StatisticValueContainer {
    std::vector<std::shared_ptr<StatisticBool>> Bools;
    std::vector<std::shared_ptr<StatisticDate>> Dates;
    std::vector<std::shared_ptr<StatisticDouble>> Doubles;
    std::vector<std::shared_ptr<StatisticLong>> Longs;
    std::vector<std::shared_ptr<StatisticString>> Strings;
};

/// The analytics SDK's lasting values: first-play data, session counters, facts about the platform.
/// Keys are case-sensitive. A statistic is created when it is first asked for and keeps that type:
/// asking for its key as another type gives null.
class TypedStatisticMap {
public:
    std::shared_ptr<StatisticBool> GetBool(const std::string& key);
    std::shared_ptr<StatisticDate> GetDate(const std::string& key);
    std::shared_ptr<StatisticDouble> GetDouble(const std::string& key);
    std::shared_ptr<StatisticLong> GetLong(const std::string& key);
    std::shared_ptr<StatisticString> GetString(const std::string& key);

    const StatisticValueContainer& Container() const { return container; }

    /// Unsets every statistic. They stay in the map, so what their holders write next is still saved.
    void Reset();

private:
    using AnyStatistic = std::variant<std::shared_ptr<StatisticBool>, std::shared_ptr<StatisticDate>,
                                      std::shared_ptr<StatisticDouble>, std::shared_ptr<StatisticLong>,
                                      std::shared_ptr<StatisticString>>;

    template <class Statistic>
    std::shared_ptr<Statistic> Get(const std::string& key, std::vector<std::shared_ptr<Statistic>>& list);

    StatisticValueContainer container;
    std::map<std::string, AnyStatistic> statMap;
};

/// How a game model holds the analytics SDK's values. Copies share them.
struct YeltStatisticsMap {
    std::shared_ptr<TypedStatisticMap> Data = std::make_shared<TypedStatisticMap>();
};

} // namespace Tovrik
