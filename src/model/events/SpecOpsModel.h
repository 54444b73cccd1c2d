#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tovrik {

struct ConditionModel;

/// Groups operations for the weighted choice. What an operation counts is up to its condition.
enum class SpecOpsType : std::uint8_t {
    None,
    GachaOpened,
    FreeGachaOpened,
    ResearchersInCardStoreClaimed,
    AirdropsClaimed,
    RalliesCompleted,
    Trades,
    ResearcherCardsEarned,
    ScienceEarned,
    RankReachedInLte,
};
EnumTable<SpecOpsType> EnumNames(SpecOpsType);

enum class SpecOpsRewardSize { None, Small, Medium, Large };
EnumTable<SpecOpsRewardSize> EnumNames(SpecOpsRewardSize);

struct SpecOpsSystemConfig {
    /// Slots, without the season pass.
    int MaxActiveSpecOps = 0;
    /// Seconds between two free operations.
    int SpecOpsUnlockTime = 0;
    /// The rank from which the feature shows as upcoming.
    int SpecOpsUnfoldingRank = 0;
    /// The rank that opens operations, and with them seasons, daily gifts and the pass.
    int SpecOpsUnlockRank = 0;
    /// Gold.
    int ReplaceSpecOpsCost = 0;
    /// Gold for each second of waiting that is skipped.
    float SpecOpsNowCostMultiplier = 0;
};

/// How likely one type of operation is to be drawn.
struct SpecOpsTypeSelection {
    Tovrik::SpecOpsType SpecOpsType = Tovrik::SpecOpsType::None;
    int UnlockRank = 0;
    int WeightStart = 0;
    /// Added to its weight each time another type is drawn.
    int WeightIncrease = 0;
};

class SpecOpsTypeSelectionCollection final
    : public MappedCollection<SpecOpsType, std::shared_ptr<SpecOpsTypeSelection>> {
public:
    SpecOpsType GetKey(const value_type& row) const override { return row->SpecOpsType; }
};

/// The task of an operation. Its rank range includes both ends.
struct SpecOpsData {
    /// Saved in 16 bits.
    int Id = 0;
    Tovrik::SpecOpsType SpecOpsType = Tovrik::SpecOpsType::None;
    int RankMin = 0;
    int RankMax = 0;
    int Weight = 0;
    std::shared_ptr<ConditionModel> Condition;
    SpecOpsRewardSize RewardSize = SpecOpsRewardSize::None;
    /// For the reward track.
    int Points = 0;
};

class SpecOpsDataCollection final : public MappedCollection<int, std::shared_ptr<SpecOpsData>> {
public:
    int GetKey(const value_type& row) const override { return row->Id; }
};

/// A main reward that operations of one size can pay. Its rank range includes both ends.
struct SpecOpsRewardSizeConfig {
    /// Saved in 16 bits.
    int Id = 0;
    SpecOpsRewardSize RewardSize = SpecOpsRewardSize::None;
    int RankMin = 0;
    int RankMax = 0;
    int Weight = 0;
    RewardModel Reward;
};

class SpecOpsRewardCollection final : public MappedCollection<int, std::shared_ptr<SpecOpsRewardSizeConfig>> {
public:
    int GetKey(const value_type& row) const override { return row->Id; }
};

/// One special operation: a short task of the evergreen game that pays a main reward and points for
/// the reward track.
struct SpecOpsModel {
    /// `startProgress` is the amount already done toward the threshold. Throws `std::invalid_argument`
    /// for a task without a condition.
    SpecOpsModel(const SpecOpsData& task, const SpecOpsRewardSizeConfig& reward, double startProgress,
                 bool isNew);

    int SpecOpsDataBalanceId;
    int SpecOpsRewardBalanceId;
    /// Its own copy of the task's condition.
    std::shared_ptr<ConditionModel> CompletionConditionModel;
    /// From 0 to 1.
    ReactiveProperty<float> Progress;
    ReactiveProperty<bool> Completed;
    /// Built during play, not restored, and its card has not made its entrance yet.
    bool IsNew;
    Subscription ConditionMonitor;
    RewardModel MainReward;
    RewardModel PointsReward;
    Tovrik::SpecOpsType SpecOpsType;
    std::string ConditionId;
};

/// The chain of operations that is tied to an event. It offers one at a time and takes no slot.
struct SpecOpsLteProgressModel {
    /// Null when the chain offers nothing.
    ReactiveProperty<std::shared_ptr<Tovrik::SpecOpsModel>> SpecOpsModel;
    /// Empty when no chain is running.
    std::string LteId;
    /// Into the event's `SpecOpsIds`.
    int Index = 0;
};

} // namespace Tovrik
