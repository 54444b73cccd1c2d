#pragma once

#include "model/economy/GeneratorCosts.h"
#include "model/rewards/ResearcherModel.h"

namespace Tovrik {

class GachaLootTableModel;
class GeneratorModel;
class TradeModel;

/// Whether a researcher of this kind works on capsules.
constexpr bool IsGachaModType(ModType type)
{
    return type == ModType::GachaSciencePayoutMultiplier || type == ModType::GachaCardsPayoutMultiplier ||
           type == ModType::GachaResourcePayoutMultiplier;
}

std::string ToString(const ResourceDiscount& discount);

/// The effect of one owned researcher. While active it applies the power of the current level, and replaces
/// that at every change of level. Destroying it leaves the effect where it is.
class ResearcherControllerBase {
public:
    explicit ResearcherControllerBase(std::shared_ptr<Tovrik::ResearcherModel> researcher)
        : ResearcherModel(std::move(researcher))
    {}
    virtual ~ResearcherControllerBase() = default;

    const std::shared_ptr<Tovrik::ResearcherModel> ResearcherModel;

    bool IsActive() const { return isActive; }
    void SetActive(bool active);

private:
    /// Takes back what was applied before, and applies this power.
    virtual void OnResearchOutputOrLevelUpdated(double power) = 0;
    virtual void OnDeactivated() = 0;

    bool isActive = false;
    Subscription levelChanges;
};

/// Changes the payout, costs, critical hits, speed or automation of generators.
class ResearcherGeneratorController final : public ResearcherControllerBase {
public:
    static constexpr const char* UNHANDLED_MOD_TYPE_EXCEPTION = "Unhandled ModType: {0}";
    static constexpr const char* PAYOUT_MULT_PREFIX = "researcher-{0}";
    static constexpr int DEFAULT_DISCOUNT = 1;

    /// Costs in the primary resource are never discounted.
    ResearcherGeneratorController(std::shared_ptr<Tovrik::ResearcherModel> researcher,
                                  std::vector<std::shared_ptr<GeneratorModel>> targets,
                                  const std::string& primaryResourceId);

private:
    void OnResearchOutputOrLevelUpdated(double power) override;
    void OnDeactivated() override;

    void ReplaceDiscount(double discount);
    void ReplaceCritChance(float addition);
    void ReplaceCritPower(int factor);
    void ReplaceSpeed(float addition);
    std::string PayoutPool() const;

    std::vector<std::shared_ptr<GeneratorModel>> targetGeneratorModels;
    std::vector<ResourceDiscount> lastAppliedDiscounts;
    float lastCritChanceAddition = 0;
    int lastCritPowerMult = 1;
    float lastSpeedMultiplier = 0;
};

/// Raises the reward of trades.
class ResearcherTradeController final : public ResearcherControllerBase {
public:
    ResearcherTradeController(std::shared_ptr<Tovrik::ResearcherModel> researcher,
                              std::vector<std::shared_ptr<TradeModel>> targets)
        : ResearcherControllerBase(std::move(researcher)), trades(std::move(targets))
    {}

private:
    void OnResearchOutputOrLevelUpdated(double power) override;
    void OnDeactivated() override;

    std::vector<std::shared_ptr<TradeModel>> trades;
    std::optional<double> prevMultiplier;
};

/// Raises the science, the cards or one resource that capsules pay.
class ResearcherGachaController final : public ResearcherControllerBase {
public:
    ResearcherGachaController(std::shared_ptr<Tovrik::ResearcherModel> researcher,
                              std::vector<std::shared_ptr<GachaLootTableModel>> targets)
        : ResearcherControllerBase(std::move(researcher)), targetGachaLootTables(std::move(targets))
    {}

private:
    void OnResearchOutputOrLevelUpdated(double power) override;
    void OnDeactivated() override;

    std::vector<std::shared_ptr<GachaLootTableModel>> targetGachaLootTables;
    bool applied = false;
};

} // namespace Tovrik
