#pragma once

// What the writers of the two saves have in common.

#include "data/save/SaveTables.h"
#include "data/save/SaveUniverseModel.h"
#include "model/economy/ResourceOnHand.h"
#include "model/progression/StatisticModel.h"

#include <type_traits>
#include <vector>

namespace Tovrik::Saves {

using Builder = flatbuffers::FlatBufferBuilder;

/// The vector of what `write` makes of each item that `include` accepts.
template <class Items, class Include, class Write>
auto WriteSome(Builder& builder, const Items& items, Include include, Write write)
{
    std::vector<decltype(write(*items.begin()))> offsets;
    for (const auto& item : items)
        if (include(item))
            offsets.push_back(write(item));
    return builder.CreateVector(offsets);
}

template <class Items, class Write>
auto WriteAll(Builder& builder, const Items& items, Write write)
{
    return WriteSome(
        builder, items, [](const auto&) { return true; }, write);
}

template <class Texts>
auto WriteTexts(Builder& builder, const Texts& texts)
{
    return WriteAll(builder, texts, [&](const std::string& text) { return builder.CreateString(text); });
}

/// Each resource goes into one of the two saves: the shared ones, or the others.
inline auto WriteResources(Builder& builder, const ResourceOnHandMap& resources, bool shared)
{
    return WriteSome(
        builder, resources, [&](const auto& entry) { return entry.first->SharedData == shared; },
        [&](const auto& entry) {
            return CreateResource(builder, builder.CreateString(entry.first->Id), entry.second->Value());
        });
}

inline auto WriteStatistics(Builder& builder, const StatisticMap& statistics, bool shared)
{
    return WriteSome(
        builder, statistics, [&](const auto& entry) { return entry.second->IsSavedInSharedData == shared; },
        [&](const auto& entry) {
            return CreateStatistic(builder, builder.CreateString(entry.first), entry.second->Value());
        });
}

inline SaveBytes FinishedBytes(const Builder& builder)
{
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

} // namespace Tovrik::Saves
