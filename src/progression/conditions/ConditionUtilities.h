#pragma once

/// Totals are rebuilt from a saved 32-bit ratio and summed from many small steps, so they can fall a hair
/// short of a threshold that they have really reached. These rules forgive that.
namespace Tovrik::ConditionUtilities {

/// The id that matches everything in the counting kinds.
inline constexpr const char* ANY = "any";

inline constexpr float FLOATING_POINT_TOLERANCE = 0.0001f;
inline constexpr double TOLERANCE_RECIPROCAL = 1.0 / FLOATING_POINT_TOLERANCE;

inline constexpr float FLOATING_POINT_HIGH_TOLERANCE = 0.0001f;
inline constexpr float FLOATING_POINT_LOW_TOLERANCE = 0.000001f;
inline constexpr double LOW_TOLERANCE_THRESHOLD = 1000;

/// For counts: a small total that is less than the tolerance short has arrived.
constexpr float AbsoluteProgress(double total, double threshold)
{
    const bool nearEnough = threshold < TOLERANCE_RECIPROCAL && threshold - total < FLOATING_POINT_TOLERANCE;
    return total >= threshold || nearEnough ? 1.0f : static_cast<float>(total / threshold);
}

/// For amounts: the tolerance is a share of the threshold, and is finer above `LOW_TOLERANCE_THRESHOLD`.
constexpr float RelativeProgress(double total, double threshold)
{
    if (total >= threshold)
        return 1;
    const float tolerance =
        threshold > LOW_TOLERANCE_THRESHOLD ? FLOATING_POINT_LOW_TOLERANCE : FLOATING_POINT_HIGH_TOLERANCE;
    const auto ratio = static_cast<float>(total / threshold);
    return threshold < 1.0 / tolerance && 1.0f - ratio <= tolerance ? 1.0f : ratio;
}

} // namespace Tovrik::ConditionUtilities
