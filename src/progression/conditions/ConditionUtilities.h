#pragma once

/// Totals are rebuilt from a saved 32-bit ratio and summed from many small steps, so they can fall a hair
/// short of a threshold that they have really reached. This rule and the one in `ConditionService` forgive
/// that.
namespace Tovrik::ConditionUtilities {

/// The id that matches everything in the counting kinds.
inline constexpr const char* ANY = "any";

inline constexpr float FLOATING_POINT_TOLERANCE = 0.0001f;
inline constexpr double TOLERANCE_RECIPROCAL = 1.0 / FLOATING_POINT_TOLERANCE;

/// For counts: a small total that is less than `tolerance` short has arrived. Callers pass
/// `FLOATING_POINT_TOLERANCE`.
constexpr float GetNormalizedProgressWithinTolerance(double numerator, double denominator, float tolerance)
{
    if (numerator >= denominator)
        return 1;
    const bool small = numerator < TOLERANCE_RECIPROCAL && denominator < TOLERANCE_RECIPROCAL;
    return small && denominator - numerator < tolerance ? 1.0f : static_cast<float>(numerator / denominator);
}

} // namespace Tovrik::ConditionUtilities
