#include "model/analytics/TypedStatisticMap.h"

namespace Tovrik {

template <class Statistic>
std::shared_ptr<Statistic> TypedStatisticMap::Get(const std::string& key,
                                                  std::vector<std::shared_ptr<Statistic>>& list)
{
    const auto [entry, isNew] = statMap.try_emplace(key);
    if (isNew)
        entry->second = list.emplace_back(std::make_shared<Statistic>(key));
    const auto* statistic = std::get_if<std::shared_ptr<Statistic>>(&entry->second);
    return statistic ? *statistic : nullptr;
}

std::shared_ptr<StatisticBool> TypedStatisticMap::GetBool(const std::string& key)
{
    return Get(key, container.Bools);
}

std::shared_ptr<StatisticDate> TypedStatisticMap::GetDate(const std::string& key)
{
    return Get(key, container.Dates);
}

std::shared_ptr<StatisticDouble> TypedStatisticMap::GetDouble(const std::string& key)
{
    return Get(key, container.Doubles);
}

std::shared_ptr<StatisticLong> TypedStatisticMap::GetLong(const std::string& key)
{
    return Get(key, container.Longs);
}

std::shared_ptr<StatisticString> TypedStatisticMap::GetString(const std::string& key)
{
    return Get(key, container.Strings);
}

void TypedStatisticMap::Reset()
{
    for (const auto& [key, statistic] : statMap)
        std::visit([](const auto& typed) { typed->Reset(); }, statistic);
}

} // namespace Tovrik
