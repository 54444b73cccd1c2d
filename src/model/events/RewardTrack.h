#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveCollection.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tovrik {

/// After its last tier a track goes on without end, paying science in stacks.
struct SpecOpsRewardTrackSystemConfig {
    /// Informative only: a track lasts one player season.
    int RewardTrackDurationInDays = 0;
    int ExtraTrackRequiredPoints = 0;
    int ExtraTrackScienceReward = 0;
};

/// One tier of a reward track. Its place among the track's rows decides its index; `Id` does not.
struct SpecOpsRewardTrackTierData {
    std::string RewardTrackId;
    int Id = 0;
    /// Spent when the tier is completed.
    int PointsRequirement = 0;
    RewardModel Reward;
    /// Needs the season pass.
    RewardModel PremiumReward;

    std::string RewardId() const { return RewardTrackId + ":" + std::to_string(Id); }
};

/// The tiers of all tracks.
class SpecOpsRewardTrackTierDataCollection final
    : public MappedCollection<std::string, std::shared_ptr<SpecOpsRewardTrackTierData>> {
public:
    std::string GetKey(const value_type& tier) const override { return tier->RewardId(); }
};

/// The tracks that players in a range of ranks get, season by season in turn.
struct SpecOpsRewardTrackSegment {
    std::string Id;
    int MinRank = 0;
    int MaxRank = 0;
    std::vector<std::string> RewardTrackIds;

    bool RankInRange(int rank) const { return MinRank <= rank && rank <= MaxRank; }
};

/// Rewards are claimed in order: `Unlocked` is earned but not next, `Available` is next.
enum class ERewardState { Locked, Unlocked, Available, Claimed };

/// The free or the premium reward of one tier.
struct SpecOpsRewardTrackRewardModel {
    SpecOpsRewardTrackRewardModel(int tierIndex, bool isPremium, RewardModel reward);

    /// Counts from 1.
    int DisplayTierIndex;
    int TierIndex;
    bool IsPremium;
    ReactiveProperty<ERewardState> RewardState;
    RewardModel Reward;
};

/// One tier of the track in force, which keeps count of its rewards that wait to be claimed.
class SpecOpsRewardTrackTierModel {
public:
    SpecOpsRewardTrackTierModel(int index, std::shared_ptr<SpecOpsRewardTrackRewardModel> freeReward,
                                std::shared_ptr<SpecOpsRewardTrackRewardModel> premiumReward);

    const int Index;
    const std::shared_ptr<SpecOpsRewardTrackRewardModel> FreeRewardModel;
    const std::shared_ptr<SpecOpsRewardTrackRewardModel> PremiumRewardModel;
    /// How many of the two are `Unlocked` or `Available`.
    ReactiveProperty<int> NumRewardsToClaim;

private:
    void UpdateHasRewardToClaim();

    Lifetime lifetime;
};

/// The player's progress on this season's reward track.
struct SpecOpsRewardTrackDataModel {
    /// Empty until the track first unlocks.
    std::string RewardTrackId;
    std::string SegmentId;
    /// Into the segment's `RewardTrackIds`.
    int SegmentRewardTrackIndex = 0;
    int CurrentSeason = -1;
    int NextFreeClaimableRewardTierIndex = 0;
    int NextPremiumClaimableRewardTierIndex = 0;
    /// The last tier that the screen has shown as reached.
    int LastSeenTierIndex = -1;
    /// The number of completed tiers, and so the index of the one being worked on.
    ReactiveProperty<int> TierIndex;
    /// Not saved: it follows from the indices above.
    ReactiveProperty<int> NextClaimableRewardTierIndex;
    /// Not saved: they are built from the balance.
    ReactiveCollection<std::shared_ptr<SpecOpsRewardTrackTierModel>> TierModels;
    /// Stacks earned after the last tier and not yet claimed.
    ReactiveProperty<int> MaxTierRewardCount;
    /// The rewards already announced as available: the display tier index, and "p" for a premium one.
    std::set<std::string> AvailableRewardIds;
};

} // namespace Tovrik
