#pragma once

#include "core/EnumNames.h"
#include "core/MappedCollection.h"
#include "core/OrderedMap.h"
#include "model/economy/GeneratorCosts.h"
#include "model/economy/ResourceOnHand.h"
#include "model/economy/UnlockState.h"
#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

struct ConditionModel;
struct IndustryModel;

/// Stored in saves.
enum class GeneratorState : std::uint8_t { Idle, Running, Complete };

/// What one owned unit yields with each cycle.
struct ProductionModel {
    std::shared_ptr<ResourceModel> Resource = Resources::None();
    double Qty = 0;
};

struct CritBonusModel {
    static constexpr int MIN_CRIT_MULTIPLIER = 1;

    /// A fraction from 0 to 1. Only the balance document writes it as a percentage.
    float ChancePercent = 0;
    /// 0 for a generator without critical hits.
    int Multiplier = 0;
};

struct GeneratorObjectiveLimitModel {
    std::string GeneratorId;
    /// Entry r - 1 is the highest objective level at rank r. Ranks beyond the list have no cap.
    std::vector<int> MaximumObjectivesForRank;
};

/// Something the player buys that then produces in timed cycles. Its owned count is the amount on hand
/// of its own resource, which is how one generator can produce another. The balance and the game
/// model share the same instance.
class GeneratorModel {
public:
    /// Cycles shorter than this many seconds are too quick to show one by one.
    static constexpr float MINIMUM_REAL_COMPLETION_TIME_THRESHHOLD = 0.5f;

    /// A manual generator runs one cycle for each tap.
    enum class Type { Manual, Automatic };

    GeneratorModel();
    ~GeneratorModel();

    std::string Id;
    /// A key in saves; never translated.
    std::string Name;
    /// The resource that counts the owned units.
    std::shared_ptr<ResourceModel> ResourceType;
    Type GeneratorType = Type::Manual;
    GeneratorCostCollection Cost;
    ProductionModel Generate;
    float BaseCompletionTime = 1;
    std::vector<std::shared_ptr<ConditionModel>> VisibleConditions;
    std::shared_ptr<ConditionModel> UnlockCondition;
    CritBonusModel CritBonus;
    /// Boosts for all generators apply to this one.
    bool IncludeInAll = false;
    GeneratorObjectiveLimitModel ObjectiveLimits;
    /// The reward for each objective level, if there is one.
    std::optional<RewardModel> ObjectiveReward;

    bool GeneratorUnlockedEver = false;
    ReactiveProperty<GeneratorState> CurrentState;
    /// What the buy button would buy now.
    ReactiveProperty<double> QtyToPurchase;
    /// Seconds left of the running cycle.
    ReactiveProperty<float> TimeRemaining;
    ReactiveProperty<UnlockState> Unlocked{UnlockState::Hidden};
    ReactiveProperty<int> ObjectiveLevelReached;
    ReactiveProperty<int> ObjectiveLevelClaimed;

    /// Null for a generator outside every industry. The industry owns its generators, not the reverse.
    std::shared_ptr<Tovrik::IndustryModel> IndustryModel() const { return industry.lock(); }
    void SetIndustryModel(const std::shared_ptr<Tovrik::IndustryModel>& value) { industry = value; }

    /// The owned count: 0 until the game's set-up attaches the amount on hand of `ResourceType`.
    const ReactiveProperty<double>& QtyOwned() const { return *qtyOwned; }
    void SetQtyOwned(std::shared_ptr<const ResourceOnHandQuantity> onHand);

    /// Seconds for one cycle. A speed multiplier below 1 does not slow it.
    const ReactiveProperty<float>& RealCompletionTime() const;
    /// The whole units that all owned generators yield with one cycle.
    const ReactiveProperty<double>& YieldAmount() const;
    const ReactiveProperty<float>& PercentageCompleted() const;
    const ReactiveProperty<bool>& AtMinimumRealTimePrecision() const;
    /// Forgets those four, and their subscribers, so that the next read builds them afresh.
    void NullifyGeneratedCachedProperties();

    /// The product of the payout pools. Bonuses in one pool add up, except that those below 1 collect
    /// in a pool of their own beside it.
    const ReactiveProperty<double>& PayoutMultiplier() const { return payoutMultiplier; }
    void AddPayoutMultiplier(const std::string& pool, double qty);
    void RemovePayoutMultiplier(const std::string& pool, double qty);
    void SetPayoutMultiplier(const std::string& pool, double qty);
    void RemovePayoutMultiplierPool(const std::string& pool);

    void AddGenerationQty(double qty);
    void RemoveGenerationQty(double qty) { AddGenerationQty(-qty); }

    /// The sum of the speed bonuses.
    const ReactiveProperty<float>& SpeedMultiplier() const { return speedMultiplier; }
    /// The running cycle stays as far along as it was.
    void AddSpeedMultiplier(float qty);
    void RemoveSpeedMultiplier(float qty);

    /// Locks and stops the generator for a rank-up. A hidden one stays hidden.
    void Reset();

    /// How many units `resourcesAvailable` buys when each costs `expenseRate` times the one before.
    static double CalculateAffordableAmount(double initialCost, double expenseRate, double numberOwned,
                                            double resourcesAvailable);

    std::string ToString() const { return "GeneratorModel id=[" + Id + "]"; }

private:
    struct DerivedValues;

    DerivedValues& Derived() const;
    void UpdatePayoutMultiplier();

    std::weak_ptr<Tovrik::IndustryModel> industry;
    std::shared_ptr<const ResourceOnHandQuantity> qtyOwned;
    OrderedMap<std::string, double> payoutPools;
    ReactiveProperty<double> payoutMultiplier{1.0};
    ReactiveProperty<float> speedMultiplier;
    mutable std::unique_ptr<DerivedValues> derived;
};
EnumTable<GeneratorModel::Type> EnumNames(GeneratorModel::Type);

class GeneratorCollection final : public MappedCollection<std::string, std::shared_ptr<GeneratorModel>> {
public:
    GeneratorCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const std::shared_ptr<GeneratorModel>& generator) const override
    {
        return generator->Id;
    }
};

} // namespace Tovrik
