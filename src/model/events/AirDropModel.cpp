/*
 * Names the kinds of air-drop reward and computes a drop's size from the player's rank.
 */
#include "model/events/AirDropModel.h"

#include "runtime/Rounding.h"

#include <cmath>

namespace Tovrik {

EnumTable<AirDropRewardType> EnumNames(AirDropRewardType)
{
    using enum AirDropRewardType;
    static constexpr std::pair<AirDropRewardType, std::string_view> NAMES[] = {
        {CoreResource, "CoreResource"},
        {PrimaryCurrency, "PrimaryCurrency"},
        {SoftCurrency, "SoftCurrency"},
        {HardCurrency, "HardCurrency"}};
    return NAMES;
}

float RewardCalculation::Calculate(int rank) const
{
    constexpr float STEP = 5;
    // With `A` 100, `B` 2, `C` 1 and `D` 12, rank 1 gives 62, or 12.4 steps, which rounds to 12
    // and returns 60.
    const float steps = (D + A * (1 - std::pow(B, -(C * static_cast<float>(rank))))) / STEP;
    return static_cast<float>(RoundHalfEven(steps)) * STEP;
}

} // namespace Tovrik
