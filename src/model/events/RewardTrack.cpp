/*
 * Keeps each tier's count of waiting rewards in step with the states of its free and premium
 * reward.
 */
#include "model/events/RewardTrack.h"

namespace Tovrik {
namespace {

int WaitingCount(const SpecOpsRewardTrackRewardModel& reward)
{
    const auto state = reward.RewardState.Value();
    return state == ERewardState::Unlocked || state == ERewardState::Available ? 1 : 0;
}

} // namespace

SpecOpsRewardTrackRewardModel::SpecOpsRewardTrackRewardModel(int tierIndex, bool isPremium,
                                                             RewardModel reward)
    : DisplayTierIndex(tierIndex + 1), TierIndex(tierIndex), IsPremium(isPremium), Reward(std::move(reward))
{}

SpecOpsRewardTrackTierModel::SpecOpsRewardTrackTierModel(
    int index, std::shared_ptr<SpecOpsRewardTrackRewardModel> freeReward,
    std::shared_ptr<SpecOpsRewardTrackRewardModel> premiumReward)
    : Index(index), FreeRewardModel(std::move(freeReward)), PremiumRewardModel(std::move(premiumReward))
{
    // Both rewards must be non-null. The callback holds `this`, so its subscription is tied to the
    // tier's own lifetime.
    for (const auto& reward : {FreeRewardModel, PremiumRewardModel})
        reward->RewardState.Subscribe([this](ERewardState) { UpdateHasRewardToClaim(); }).AddTo(lifetime);
}

void SpecOpsRewardTrackTierModel::UpdateHasRewardToClaim()
{
    // Counting both afresh needs no old state: `Unlocked` turning `Available` leaves the count
    // alone, and turning `Claimed` lowers it by one.
    NumRewardsToClaim.Set(WaitingCount(*FreeRewardModel) + WaitingCount(*PremiumRewardModel));
}

} // namespace Tovrik
