#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace Tovrik {

/// Narrows toward zero, stopping at the integer's limits. NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer Saturate(Real value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<Real>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

template <std::integral Integer, std::integral Other>
constexpr Integer Saturate(Other value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer left, Integer right)
{
    Integer sum{};
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSubtract(Integer left, Integer right)
{
    Integer difference{};
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    return right < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// To the nearest whole number; 0.5 gives 0 and 1.5 gives 2.
double RoundHalfEven(double value);

/// To the nearest whole number; 0.5 gives 1 and -0.5 gives -1.
double RoundHalfAway(double value);

int FloorToInt(double value);
int CeilToInt(double value);

/// Ties go to the even number.
int RoundToInt(double value);

} // namespace Tovrik
