#pragma once

#include "core/EnumNames.h"

#include <cstdint>

namespace Tovrik {

/// Where a mission stands. The values are flags, and are stored in saves.
enum class AwardState : std::uint8_t {
    /// Not offered yet: the absence of every flag.
    Locked = 0,
    /// The condition is met and the reward can be claimed.
    Unlocked = 1,
    Claimed = 2,
    /// It occupies a mission slot.
    Active = 4,
};
EnumTable<AwardState> EnumNames(AwardState);

constexpr AwardState operator|(AwardState a, AwardState b)
{
    return static_cast<AwardState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(AwardState state, AwardState flag)
{
    return (static_cast<int>(state) & static_cast<int>(flag)) != 0;
}

constexpr AwardState WithoutFlag(AwardState state, AwardState flag)
{
    return static_cast<AwardState>(static_cast<int>(state) & ~static_cast<int>(flag));
}

} // namespace Tovrik
