#include "rewards/researchers/ResearcherControllers.h"

#include "model/economy/GeneratorModel.h"
#include "model/economy/TradeModel.h"
#include "model/rewards/GachaModels.h"
#include "runtime/Format.h"

#include <algorithm>
#include <climits>

namespace Tovrik {
namespace {

[[noreturn]] void ThrowUnhandled(ModType type)
{
    throw std::logic_error(
        Format(ResearcherGeneratorController::UNHANDLED_MOD_TYPE_EXCEPTION, EnumName(type)));
}

int ToFactor(double power)
{
    return static_cast<int>(std::clamp<double>(power, 1, INT_MAX));
}

} // namespace

std::string ToString(const ResourceDiscount& discount)
{
    return Format("ResourceDiscount Resource=[{0}] Discount=[{1}]", discount.Resource->Id, discount.Discount);
}

void ResearcherControllerBase::SetActive(bool active)
{
    if (active == isActive)
        return;
    if (active) {
        OnResearchOutputOrLevelUpdated(ResearcherModel->GetPowerForLevel(ResearcherModel->Level.Value()));
        levelChanges = ResearcherModel->Level.Skip(1).Subscribe(
            [this](int level) { OnResearchOutputOrLevelUpdated(ResearcherModel->GetPowerForLevel(level)); });
    } else {
        levelChanges = {};
        OnDeactivated();
    }
    isActive = active;
}

ResearcherGeneratorController::ResearcherGeneratorController(
    std::shared_ptr<Tovrik::ResearcherModel> researcher, std::vector<std::shared_ptr<GeneratorModel>> targets,
    const std::string& primaryResourceId)
    : ResearcherControllerBase(std::move(researcher)), targetGeneratorModels(std::move(targets))
{
    if (ResearcherModel->ModType != ModType::GeneratorCostReduction)
        return;
    for (const auto& generator : targetGeneratorModels)
        for (const CostModel& cost : generator->Cost)
            if (cost.Resource->Id != primaryResourceId &&
                std::ranges::count(lastAppliedDiscounts, cost.Resource, &ResourceDiscount::Resource) == 0)
                lastAppliedDiscounts.push_back({cost.Resource, DEFAULT_DISCOUNT});
}

void ResearcherGeneratorController::OnResearchOutputOrLevelUpdated(double power)
{
    switch (ResearcherModel->ModType) {
    case ModType::GeneratorPayoutMultiplier:
        for (const auto& generator : targetGeneratorModels)
            generator->SetPayoutMultiplier(PayoutPool(), power);
        return;
    case ModType::GeneratorCostReduction: return ReplaceDiscount(std::max<double>(power, DEFAULT_DISCOUNT));
    case ModType::GeneratorCritChance: return ReplaceCritChance(static_cast<float>(power));
    case ModType::GeneratorCritPowerMult: return ReplaceCritPower(ToFactor(power));
    case ModType::GenManagerAndSpeedMult:
        for (const auto& generator : targetGeneratorModels) {
            generator->GeneratorType = GeneratorModel::Type::Automatic;
            if (generator->QtyOwned().Value() > 0 &&
                HasFlag(generator->Unlocked.Value(), UnlockState::Unlocked))
                generator->CurrentState.Set(GeneratorState::Running);
        }
        [[fallthrough]];
    case ModType::GeneratorSpeedMultiplier: return ReplaceSpeed(static_cast<float>(power));
    default: ThrowUnhandled(ResearcherModel->ModType);
    }
}

void ResearcherGeneratorController::OnDeactivated()
{
    switch (ResearcherModel->ModType) {
    case ModType::GeneratorPayoutMultiplier:
        for (const auto& generator : targetGeneratorModels)
            generator->RemovePayoutMultiplierPool(PayoutPool());
        return;
    case ModType::GeneratorCostReduction: return ReplaceDiscount(DEFAULT_DISCOUNT);
    case ModType::GeneratorCritChance: return ReplaceCritChance(0);
    case ModType::GeneratorCritPowerMult: return ReplaceCritPower(1);
    case ModType::GenManagerAndSpeedMult:
        for (const auto& generator : targetGeneratorModels)
            generator->GeneratorType = GeneratorModel::Type::Manual;
        [[fallthrough]];
    case ModType::GeneratorSpeedMultiplier: return ReplaceSpeed(0);
    default: ThrowUnhandled(ResearcherModel->ModType);
    }
}

void ResearcherGeneratorController::ReplaceDiscount(double discount)
{
    std::vector<ResourceDiscount> discounts = lastAppliedDiscounts;
    for (ResourceDiscount& entry : discounts)
        entry.Discount = discount;
    for (const auto& generator : targetGeneratorModels) {
        generator->Cost.RemoveDiscounts(lastAppliedDiscounts);
        generator->Cost.AddDiscounts(discounts);
    }
    lastAppliedDiscounts = std::move(discounts);
}

void ResearcherGeneratorController::ReplaceCritChance(float addition)
{
    for (const auto& generator : targetGeneratorModels) {
        float& chance = generator->CritBonus.ChancePercent;
        chance = (chance - lastCritChanceAddition) + addition;
    }
    lastCritChanceAddition = addition;
}

void ResearcherGeneratorController::ReplaceCritPower(int factor)
{
    for (const auto& generator : targetGeneratorModels) {
        int& multiplier = generator->CritBonus.Multiplier;
        const std::int64_t raised = std::int64_t{multiplier / lastCritPowerMult} * factor;
        multiplier = static_cast<int>(std::min<std::int64_t>(raised, INT_MAX));
    }
    lastCritPowerMult = factor;
}

void ResearcherGeneratorController::ReplaceSpeed(float addition)
{
    for (const auto& generator : targetGeneratorModels) {
        generator->RemoveSpeedMultiplier(lastSpeedMultiplier);
        generator->AddSpeedMultiplier(addition);
    }
    lastSpeedMultiplier = addition;
}

std::string ResearcherGeneratorController::PayoutPool() const
{
    return Format(PAYOUT_MULT_PREFIX, ResearcherModel->Id);
}

void ResearcherTradeController::OnResearchOutputOrLevelUpdated(double power)
{
    OnDeactivated();
    for (const auto& trade : trades)
        trade->AddRewardMultiplier(power);
    prevMultiplier = power;
}

void ResearcherTradeController::OnDeactivated()
{
    if (!prevMultiplier)
        return;
    for (const auto& trade : trades)
        trade->RemoveRewardMultiplier(*prevMultiplier);
    prevMultiplier.reset();
}

void ResearcherGachaController::OnResearchOutputOrLevelUpdated(double power)
{
    OnDeactivated();
    const float multiplier = static_cast<float>(power);
    for (const auto& table : targetGachaLootTables) {
        if (ResearcherModel->ModType == ModType::GachaResourcePayoutMultiplier)
            table->AddResourceMultiplier(ResearcherModel->ModDataValues.at(0), multiplier);
        else if (ResearcherModel->ModType == ModType::GachaCardsPayoutMultiplier)
            table->AddCardCountMultiplier(ResearcherModel->Id, multiplier);
        else
            table->AddScienceMultiplier(ResearcherModel->Id, multiplier);
    }
    applied = true;
}

void ResearcherGachaController::OnDeactivated()
{
    if (!std::exchange(applied, false))
        return;
    for (const auto& table : targetGachaLootTables) {
        if (ResearcherModel->ModType == ModType::GachaResourcePayoutMultiplier)
            table->RemoveResourceMultiplier(ResearcherModel->ModDataValues.at(0));
        else if (ResearcherModel->ModType == ModType::GachaCardsPayoutMultiplier)
            table->RemoveCardCountMultiplier(ResearcherModel->Id);
        else
            table->RemoveScienceMultiplier(ResearcherModel->Id);
    }
}

} // namespace Tovrik
