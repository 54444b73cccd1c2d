#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"

#include <memory>
#include <string>

namespace Tovrik {

/// One step of the player's career. Ranks are numbered from 1 in the order of the balance; they belong
/// to it, and the game model only points at the current one.
struct RankModel {
    int Rank = 0;
    std::string Name;
    /// The portrait's id is this, a hyphen and the gender in lower case.
    std::string SpriteName;
    /// Missions to claim at the rank before in order to reach this one.
    int Missions = 0;
    /// Mission slots while this rank is current.
    int ActiveMissionCount = 0;

    /// The reward for reaching it in the evergreen game: a capsule, or none.
    Tovrik::RewardType RewardType = Tovrik::RewardType::None;
    std::string RewardId;
    double RewardQuantity = 0;

    float NormalGachaMultiplier = 0;
    float PremiumGachaMultiplier = 0;
    float EpicGachaMultiplier = 0;
    /// These three scale the science and the trophies in capsules.
    float NormalGachaMultiplierScience = 0;
    float PremiumGachaMultiplierScience = 0;
    float GachaMultiplierTrophy = 0;

    /// Linked when the game is set up; null at the last rank.
    std::shared_ptr<RankModel> NextRank;
    bool IsMaxRank = false;

    std::string ToString() const { return Format("RankModel Rank=[{0}], Name=[{1}]", Rank, Name); }
};

class RankCollection final : public MappedCollection<int, std::shared_ptr<RankModel>> {
public:
    int GetKey(const std::shared_ptr<RankModel>& rank) const override { return rank->Rank; }
};

} // namespace Tovrik
