/*
 * Rounds doubles to whole numbers; the int versions round first and then saturate, so NaN gives 0
 * and 1e10 gives the largest int.
 */
#include "runtime/Rounding.h"

#include <cmath>

namespace Tovrik {

double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

double RoundHalfAway(double value)
{
    return std::round(value);
}

int FloorToInt(double value)
{
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate<int>(std::ceil(value));
}

int RoundToInt(double value)
{
    return Saturate<int>(RoundHalfEven(value));
}

} // namespace Tovrik
