#pragma once

#include "rewards/capsules/GachaService.h"

namespace Tovrik {

/// The icon that stands for a mission's or a rank's reward in a small space.
inline std::string RewardIconId(const RewardModel& reward, const GachaService& gachaService)
{
    if (reward.Reward != RewardType::Gacha)
        return reward.RewardId;
    return Format("ga-{0}-medium", gachaService.GetMimickedGachaId(reward.RewardId));
}

} // namespace Tovrik
