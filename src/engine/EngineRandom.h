#pragma once

#include <cstdint>

namespace Tovrik {

/// The one source of random numbers for play, so that a seed repeats a run. Not for secrets.
struct EngineRandom {
    static void Seed(std::uint64_t seed);
    static std::uint64_t Bits();
    /// From 0 up to, but not including, 1.
    static float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
};

} // namespace Tovrik
