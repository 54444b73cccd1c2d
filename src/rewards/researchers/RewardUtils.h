#pragma once

#include "model/rewards/RewardModel.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class GachaService;
class IconService;

/// The icon and the colours of a reward. A researcher reward has those of a rarity only if its id is the
/// name of one, in any letter case.
namespace RewardUtils {

/// Throws `std::invalid_argument` for experiments, generator output and no reward.
std::shared_ptr<Sprite> GetIconSpriteForReward(const std::string& rewardId, RewardType type,
                                               const GachaService& gachaService,
                                               const IconService& iconService);
TriColorPtr GetRewardTriColor(RewardType type, const std::string& rewardId);
Color GetRewardColor(RewardType type, const std::string& rewardId);
TextColorPtr GetRewardTextColor(RewardType type, const std::string& rewardId, bool coloredFace = true);

} // namespace RewardUtils
} // namespace Tovrik
