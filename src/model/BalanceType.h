#pragma once

#include "core/EnumNames.h"

namespace Tovrik {

/// The kind of game a balance is for. Only the schedule tells mid-week events apart: once one is being
/// played, its balance and game model are `Lte` like any other event's.
enum class BalanceType { Evergreen, Lte, LteMidWeek };

inline EnumTable<BalanceType> EnumNames(BalanceType)
{
    using enum BalanceType;
    static constexpr std::pair<BalanceType, std::string_view> NAMES[] = {
        {Evergreen, "Evergreen"}, {Lte, "Lte"}, {LteMidWeek, "LteMidWeek"}};
    return NAMES;
}

} // namespace Tovrik
