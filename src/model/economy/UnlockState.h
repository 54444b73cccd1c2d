#pragma once

#include <cstdint>

namespace Tovrik {

/// How far an industry or a generator has opened up. The values are flags, and are stored in saves.
/// `New` accompanies `Unlocked` until the player has seen it.
enum class UnlockState : std::uint8_t { None = 0, Locked = 1, Unlocked = 2, New = 4, Hidden = 8 };

constexpr UnlockState operator|(UnlockState a, UnlockState b)
{
    return static_cast<UnlockState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(UnlockState state, UnlockState flag)
{
    return (static_cast<int>(state) & static_cast<int>(flag)) != 0;
}

constexpr UnlockState WithoutFlag(UnlockState state, UnlockState flag)
{
    return static_cast<UnlockState>(static_cast<int>(state) & ~static_cast<int>(flag));
}

} // namespace Tovrik
