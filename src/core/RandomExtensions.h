#pragma once

#include "core/IRandomGenerator.h"

#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>

namespace Tovrik {

/// Draws from the engine's random source, which the whole process shares.
class EngineRandomGenerator final : public IRandomGenerator {
public:
    float GetFloat() override;
    float GetFloat(float lower, float upper) override;
    int GetInt(int lower, int upper) override;
    std::vector<int> FillSlots(int slots, int totalSum) override;
};

/// Picks from collections. An empty collection gives the element type's default: null for shared records.
namespace RandomExtensions {

IRandomGenerator& DefaultGenerator();

/// A uniform index below `count`. Asking an empty collection is logged as an error.
std::optional<int> RandomIndex(int count);

template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> Random(Range&& choices)
{
    const std::optional<int> index = RandomIndex(static_cast<int>(std::ranges::distance(choices)));
    if (!index)
        return {};
    return *std::ranges::next(std::ranges::begin(choices), *index);
}

/// Picks each element in proportion to its weight, in one pass with one draw for each element. Whole-number
/// weights draw integers, others floats. When every weight is zero the last element is picked.
template <std::ranges::input_range Range, class WeightOf>
std::ranges::range_value_t<Range> Random(Range&& choices, WeightOf weightOf,
                                         IRandomGenerator& generator = DefaultGenerator())
{
    using Element = std::ranges::range_value_t<Range>;
    constexpr bool WHOLE = std::is_integral_v<std::decay_t<std::invoke_result_t<WeightOf, const Element&>>>;
    using Weight = std::conditional_t<WHOLE, int, float>;

    Element choice{};
    Weight total = 0;
    for (const auto& element : choices) {
        const Weight upper = total + static_cast<Weight>(std::invoke(weightOf, element));
        Weight draw;
        if constexpr (WHOLE)
            draw = generator.GetInt(0, upper);
        else
            draw = generator.GetFloat(0, upper);
        if (draw >= total)
            choice = element;
        total = upper;
    }
    return choice;
}

} // namespace RandomExtensions
} // namespace Tovrik
