#pragma once

#include <vector>

namespace Tovrik {

/// The source of chance for the game's services, so that a test can decide the outcomes.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;

    /// Uniform in [0, 1], both ends included.
    virtual float GetFloat() = 0;

    /// Uniform in [lower, upper], both ends included.
    virtual float GetFloat(float lower, float upper) = 0;

    /// Uniform in [lower, upper); `lower` when the two are equal.
    virtual int GetInt(int lower, int upper) = 0;

    /// A random split of `totalSum` into `slots` parts of zero or more; empty when either is zero.
    virtual std::vector<int> FillSlots(int slots, int totalSum) = 0;
};

} // namespace Tovrik
