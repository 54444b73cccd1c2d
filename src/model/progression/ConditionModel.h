#pragma once

#include "core/EnumNames.h"

#include <memory>
#include <string>

namespace Tovrik {

struct ResourceModel;

/// What a condition watches. The names are data: balances spell them and text keys are built from them.
enum class EConditionType {
    None,
    ResourceQuantity,
    IndustryUnlocked,
    GeneratorUnlocked,
    RankReached,
    TutorialTargetInteractionClick,
    TutorialCompleted,
    Delay,
    TutorialTargetToggleOn,
    Statistic,
    FlagValue,
    TutorialTargetInteractionTouch,
    ResearchersUpgradedSinceSubscription,
    ResourcesEarnedSinceSubscription,
    ResourcesSpentSinceSubscription,
    TradesSinceSubscription,
    ResearcherCardsEarnedSinceSubscription,
    ResearcherRankReached,
    GeneratorObjectiveLevelReached,
    GachaOpenedSinceSubscription,
    FreeGachaOpenedSinceSubscription,
    ResearchersInCardStoreClaimedSinceSubscription,
    AirdropsClaimedSinceSubscription,
    SpecOpsClaimedSinceSubscription,
    RankReachedInLte,
    ModalOrWindowOpened,
    Never,
};
EnumTable<EConditionType> EnumNames(EConditionType);

/// How a list of conditions fires: once each has held at some time, once all hold together, or at the first.
enum class ConditionActivationType { Standard, Simultaneous, Any };
EnumTable<ConditionActivationType> EnumNames(ConditionActivationType);

/// Something to wait for, written as data: a kind, what it watches and a target. Missions, unlocks,
/// tutorials and operations all hand these to the condition service. A null condition counts as met.
struct ConditionModel {
    static constexpr const char* PRE_CONDITION_TOKEN = "conditionmodel.conditiontype.";
    static constexpr const char* POST_CONDITION_DESCRIPTION_TOKEN = ".description";

    ConditionModel() = default;
    ConditionModel(EConditionType type, std::string id, double threshold = 0, double initialProgress = 0);

    EConditionType ConditionType = EConditionType::None;
    std::string ConditionId;
    double Threshold = 0;
    /// Counting kinds only: the count already made, from which the running total starts.
    double InitialProgress = 0;

    /// The resource that `ConditionId` names, looked up once; throws `KeyNotFoundError` if there is none.
    const std::shared_ptr<Tovrik::ResourceModel>& ResourceModel() const;
    void SetResourceModel(std::shared_ptr<Tovrik::ResourceModel> value) { resource = std::move(value); }

    /// The task as the player reads it.
    std::string Description() const;
    /// A short English wording for analytics.
    std::string EconomyTransaction() const;
    /// The goal, around a threshold that the caller has formatted: "Own 50 Gardeners", "Trade turnips twice".
    std::string ProgressDescription(const std::string& threshold) const;
    std::string ToString() const;

private:
    mutable std::shared_ptr<Tovrik::ResourceModel> resource;
};

} // namespace Tovrik
