#pragma once

#include <vector>

namespace Tovrik {

/// The source of chance for the game's services, so that a test can decide the outcomes.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;

    /// Uniform from 0 up to, but not including, 1: an entry of weight 0 in a weighted pick can never be
    /// drawn.
    virtual float GetFloat() = 0;

    /// Uniform from `lower` up to, but not including, `upper`.
    virtual float GetFloat(float lower, float upper) = 0;

    /// Uniform in [lower, upper); `lower` when the two are equal.
    virtual int GetInt(int lower, int upper) = 0;

    /// A random split of `totalSum` into `slots` parts of zero or more; empty when either is zero.
    virtual std::vector<int> FillSlots(int slots, int totalSum) = 0;
};

} // namespace Tovrik
