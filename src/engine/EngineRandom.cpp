#include "engine/EngineRandom.h"

#include <random>

namespace Tovrik {
namespace {

// The standard fixes this generator's sequence but not the distributions', so those are done by hand.
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator{std::uint64_t{std::random_device{}()} << 32 | std::random_device{}()};
    return generator;
}

} // namespace

void EngineRandom::Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

std::uint64_t EngineRandom::Bits()
{
    return Generator()();
}

float EngineRandom::Value()
{
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int EngineRandom::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float EngineRandom::Range(float min, float max)
{
    return min + (max - min) * Value();
}

} // namespace Tovrik
