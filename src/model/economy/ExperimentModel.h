#pragma once

#include "core/EnumNames.h"
#include "core/MappedCollection.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

struct ExperimentRewardModel;
struct ResourceModel;

/// A production boost that reaches the player as a reward: for a time, for good, or as a single surge.
struct ExperimentModel {
    /// Repeated grants of an `Ad` boost add time, but do not stack.
    enum class EType { None, Industry, State, Tool, Ad };
    enum class ELifespan { Timed, OneTime, Permanent };
    enum class ERewardType { None, PayoutMultiplier, SpeedMultiplier, ResourceSurge, GeneratorBaseOutput };

    /// A base-36 numeral, since saves store it as a number.
    std::string Id;
    EType Type = EType::None;
    std::string Name;
    std::string IconKey;
    ELifespan Lifespan = ELifespan::Timed;
    /// Seconds that each grant adds to a timed boost.
    double Lifetime = 0;
    /// The generators' payout pool that its payout effects go to.
    std::string RewardPool;
    std::string Description;
    std::vector<ExperimentRewardModel> Rewards;

    /// How many grants are in effect.
    int RewardCount = 0;
    ReactiveProperty<bool> Active;
    ReactiveProperty<double> TimeRemaining;

    /// The same boost, never granted.
    std::shared_ptr<ExperimentModel> ShallowClone() const;
    std::string ToString() const { return "ExperimentModel Id=[" + Id + "] Name=[" + Name + "]"; }
};
EnumTable<ExperimentModel::EType> EnumNames(ExperimentModel::EType);
EnumTable<ExperimentModel::ELifespan> EnumNames(ExperimentModel::ELifespan);
EnumTable<ExperimentModel::ERewardType> EnumNames(ExperimentModel::ERewardType);

/// One effect of a boost.
struct ExperimentRewardModel {
    ExperimentModel::ERewardType Type = ExperimentModel::ERewardType::None;
    double Value = 0;
    std::string Description;
    /// The generators it acts on, each by its `ResourceType`.
    std::vector<std::shared_ptr<ResourceModel>> Resources;
};

class ExperimentCollection final : public MappedCollection<std::string, std::shared_ptr<ExperimentModel>> {
public:
    ExperimentCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const std::shared_ptr<ExperimentModel>& experiment) const override
    {
        return experiment->Id;
    }
};

} // namespace Tovrik
