/*
 * Builds the id from the last two characters, taking shorter ids whole so that the start cannot
 * wrap below zero.
 */
#include "model/events/RewardTrackId.h"

#include "core/extensions/Text.h"

#include <fmt/format.h>

namespace Tovrik {

std::string GetFormattedRewardTrackId(int tierIndex, const std::string& rewardTrackId)
{
    const std::string ending = rewardTrackId.substr(rewardTrackId.size() < 2 ? 0 : rewardTrackId.size() - 2);
    return fmt::format("O{:03}:S{:03}", ParseInt(ending).value_or(0), tierIndex);
}

} // namespace Tovrik
