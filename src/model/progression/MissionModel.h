#pragma once

#include "core/MappedCollection.h"
#include "model/progression/AwardState.h"
#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

struct ConditionModel;

/// A goal on the way to the next rank: it watches one condition and pays one reward when claimed.
struct MissionModel {
    static constexpr const char* TOKEN_FORMAT = "{0}.{1}";

    /// The ids of the achievement that claiming the mission earns on each platform.
    struct AchievementData {
        std::string GameCenter;
        std::string GooglePlay;
        std::string Steam;

        /// Throws `KeyNotFoundError` unless `platformKey` names one of the three, in any letter case.
        const std::string& AchievementId(const std::string& platformKey) const;
    };

    /// A base-36 numeral, since saves store it as a number.
    std::string Id;
    /// The stem of its text keys.
    std::string Token;
    /// Event games offer their missions whatever this says.
    int Rank = 0;
    std::shared_ptr<ConditionModel> UnlockCondition;
    RewardModel Reward;
    std::optional<AchievementData> Achievement;

    AwardState State = AwardState::Locked;
    /// It has just been given its slot, rather than having it restored from a save.
    bool IsNewMission = false;
    /// From 0 to 1. Null until the mission is first wired or unlocked.
    std::shared_ptr<ReactiveProperty<float>> Progress;
    /// Feeds `Progress`.
    Subscription ConditionMonitor;

    /// A copy that shares the condition and watches nothing.
    std::shared_ptr<MissionModel> Clone() const;
    std::string ToString() const;
};

class MissionCollection final : public MappedCollection<std::string, std::shared_ptr<MissionModel>> {
public:
    MissionCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const std::shared_ptr<MissionModel>& mission) const override { return mission->Id; }
};

/// Marks a mission's condition as met.
struct UnlockMissionCommand {
    std::shared_ptr<MissionModel> Mission;
};

/// Grants a mission's reward, once.
struct ClaimMissionCommand {
    std::shared_ptr<MissionModel> Mission;
};

} // namespace Tovrik
