/*
 * Formats a grant for logging and sorts rewards into the claimed and unclaimed parts of a track.
 * The event constructor first delegates to the plain one, then corrects and completes its result.
 */
#include "model/rewards/RewardCommands.h"

#include "model/events/LteModel.h"
#include "runtime/Format.h"

namespace Tovrik {

std::string GrantRewardCommand::ToString() const
{
    return Format("GrantRewardCommand RewardModel=[{0} RewardOrigin=[{1}]] IsSubReward=[{2}]",
                  RewardModel.ToString(), EnumName(RewardOrigin), IsSubReward);
}

ShowRewardTrackCommand::ShowRewardTrackCommand(const std::vector<RewardModelOriginPair>& rewards)
{
    for (const RewardModelOriginPair& pair : rewards)
        ClaimableRewards.push_back(pair.RewardModel);
}

ShowRewardTrackCommand::ShowRewardTrackCommand(const std::vector<RewardModelOriginPair>& rewards,
                                               bool lastIsLeaderboardReward,
                                               std::shared_ptr<Tovrik::LteModel> lte,
                                               Tovrik::BracketPlacementData placement)
    : ShowRewardTrackCommand(rewards)
{
    // Must precede the loop below, which takes the number of claimed rewards as the index of the
    // first unreached milestone. With five milestones and three claimed, entries 3 and 4 follow.
    if (lastIsLeaderboardReward && !ClaimableRewards.empty())
        ClaimableRewards.pop_back();
    for (std::size_t index = ClaimableRewards.size(); index < lte->Rewards.size(); ++index)
        NonClaimableRewards.push_back(lte->Rewards[index]);
    // Moved only now because the loop still reads `lte`, which must not be null.
    LteModel = std::move(lte);
    BracketPlacementData = placement;
}

} // namespace Tovrik
