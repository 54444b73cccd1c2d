#include "core/RandomExtensions.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/EngineLog.h"
#include "engine/EngineRandom.h"

#include <algorithm>

namespace Tovrik {

float EngineRandomGenerator::GetFloat()
{
    return EngineRandom::Value();
}

float EngineRandomGenerator::GetFloat(float lower, float upper)
{
    return EngineRandom::Range(lower, upper);
}

int EngineRandomGenerator::GetInt(int lower, int upper)
{
    return EngineRandom::Range(lower, upper);
}

std::vector<int> EngineRandomGenerator::FillSlots(int slots, int totalSum)
{
    if (slots <= 0 || totalSum <= 0)
        return {};
    std::vector<int> cuts = {0, totalSum};
    for (int i = 1; i < slots; ++i)
        cuts.push_back(GetInt(1, totalSum));
    std::ranges::sort(cuts);
    return Pairwise(cuts, [](int previous, int next) { return next - previous; });
}

IRandomGenerator& RandomExtensions::DefaultGenerator()
{
    static EngineRandomGenerator generator;
    return generator;
}

std::optional<int> RandomExtensions::RandomIndex(int count)
{
    if (count > 0)
        return EngineRandom::Range(0, count);
    EngineLog::Error("Trying to get a random value from an empty collection.");
    return std::nullopt;
}

} // namespace Tovrik
