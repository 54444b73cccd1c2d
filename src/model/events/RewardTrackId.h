#pragma once

#include <string>

namespace Tovrik {

/// A tier as the analytics name it: "O007:S012" for tier index 12 of a track whose id ends in "07". An id
/// that does not end in two digits counts as track 0.
std::string GetFormattedRewardTrackId(int tierIndex, const std::string& rewardTrackId);

} // namespace Tovrik
