#include "model/economy/GeneratorModel.h"

#include <cmath>

namespace Tovrik {

namespace {

constexpr const char* FRACTION_SUFFIX = "|fraction";

std::string PoolFor(const std::string& pool, double qty)
{
    return qty < 1 ? pool + FRACTION_SUFFIX : pool;
}

} // namespace

struct GeneratorModel::DerivedValues {
    ReactiveProperty<float> RealCompletionTime;
    ReactiveProperty<double> YieldAmount;
    ReactiveProperty<float> PercentageCompleted;
    ReactiveProperty<bool> AtMinimumRealTimePrecision;
    Lifetime Following;
};

EnumTable<GeneratorModel::Type> EnumNames(GeneratorModel::Type)
{
    using enum GeneratorModel::Type;
    static constexpr std::pair<GeneratorModel::Type, std::string_view> NAMES[] = {{Manual, "Manual"},
                                                                                  {Automatic, "Automatic"}};
    return NAMES;
}

GeneratorModel::GeneratorModel() : qtyOwned(std::make_shared<ResourceOnHandQuantity>()) {}

GeneratorModel::~GeneratorModel() = default;

void GeneratorModel::SetQtyOwned(std::shared_ptr<const ResourceOnHandQuantity> onHand)
{
    NullifyGeneratedCachedProperties();
    qtyOwned = std::move(onHand);
}

GeneratorModel::DerivedValues& GeneratorModel::Derived() const
{
    if (derived)
        return *derived;
    derived = std::make_unique<DerivedValues>();
    auto& values = *derived;

    const auto updateTime = [this, &values](float speed) {
        const float time = BaseCompletionTime / std::max(speed, 1.0f);
        values.AtMinimumRealTimePrecision.Set(time < MINIMUM_REAL_COMPLETION_TIME_THRESHHOLD);
        values.RealCompletionTime.Set(time);
    };
    const auto updateYield = [this, &values] {
        values.YieldAmount.Set(std::floor(Generate.Qty * qtyOwned->Value() * payoutMultiplier.Value()));
    };
    const auto updateProgress = [this, &values] {
        const float remaining = TimeRemaining.Value();
        values.PercentageCompleted.Set(remaining > 0 ? 1 - remaining / values.RealCompletionTime.Value() : 0);
    };
    speedMultiplier.Subscribe(updateTime).AddTo(values.Following);
    qtyOwned->Subscribe(updateYield).AddTo(values.Following);
    payoutMultiplier.Subscribe(updateYield).AddTo(values.Following);
    TimeRemaining.Subscribe(updateProgress).AddTo(values.Following);
    values.RealCompletionTime.Subscribe(updateProgress).AddTo(values.Following);
    return values;
}

const ReactiveProperty<float>& GeneratorModel::RealCompletionTime() const
{
    return Derived().RealCompletionTime;
}

const ReactiveProperty<double>& GeneratorModel::YieldAmount() const
{
    return Derived().YieldAmount;
}

const ReactiveProperty<float>& GeneratorModel::PercentageCompleted() const
{
    return Derived().PercentageCompleted;
}

const ReactiveProperty<bool>& GeneratorModel::AtMinimumRealTimePrecision() const
{
    return Derived().AtMinimumRealTimePrecision;
}

void GeneratorModel::NullifyGeneratedCachedProperties()
{
    derived.reset();
}

void GeneratorModel::AddPayoutMultiplier(const std::string& pool, double qty)
{
    if (qty <= 0)
        return;
    payoutPools[PoolFor(pool, qty)] += qty;
    UpdatePayoutMultiplier();
}

void GeneratorModel::RemovePayoutMultiplier(const std::string& pool, double qty)
{
    const std::string name = PoolFor(pool, qty);
    if (!payoutPools.ContainsKey(name))
        return;
    if ((payoutPools[name] -= qty) <= 0)
        payoutPools.Remove(name);
    UpdatePayoutMultiplier();
}

void GeneratorModel::SetPayoutMultiplier(const std::string& pool, double qty)
{
    if (qty <= 0)
        payoutPools.Remove(PoolFor(pool, qty));
    else
        payoutPools.Set(PoolFor(pool, qty), qty);
    UpdatePayoutMultiplier();
}

void GeneratorModel::RemovePayoutMultiplierPool(const std::string& pool)
{
    if (!payoutPools.Remove(pool))
        return;
    payoutPools.Remove(pool + FRACTION_SUFFIX);
    UpdatePayoutMultiplier();
}

void GeneratorModel::UpdatePayoutMultiplier()
{
    double product = 1;
    for (const auto& [pool, value] : payoutPools)
        product *= value;
    payoutMultiplier.Set(product);
}

void GeneratorModel::AddGenerationQty(double qty)
{
    Generate.Qty += qty;
    // The quantity is not observable, so whoever follows the payout is told to look again.
    payoutMultiplier.SetAndForceNotify(payoutMultiplier.Value());
}

void GeneratorModel::AddSpeedMultiplier(float qty)
{
    const float remaining = TimeRemaining.Value();
    const float timeBefore = RealCompletionTime().Value();
    speedMultiplier.Set(speedMultiplier.Value() + qty);
    if (timeBefore > 0)
        TimeRemaining.Set(remaining / timeBefore * RealCompletionTime().Value());
}

void GeneratorModel::RemoveSpeedMultiplier(float qty)
{
    speedMultiplier.Set(speedMultiplier.Value() - qty);
}

void GeneratorModel::Reset()
{
    if (Unlocked.Value() != UnlockState::Hidden)
        Unlocked.Set(UnlockState::Locked);
    CurrentState.Set(GeneratorState::Idle);
    TimeRemaining.Set(RealCompletionTime().Value());
    ObjectiveLevelReached.Set(0);
    ObjectiveLevelClaimed.Set(0);
}

double GeneratorModel::CalculateAffordableAmount(double initialCost, double expenseRate, double numberOwned,
                                                 double resourcesAvailable)
{
    const double nextCost = std::pow(expenseRate, numberOwned) * initialCost;
    return std::floor(std::log(1 - (1 - expenseRate) * resourcesAvailable / nextCost) /
                      std::log(expenseRate));
}

} // namespace Tovrik
