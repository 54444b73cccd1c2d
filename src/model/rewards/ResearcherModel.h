#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/Rarity.h"
#include "runtime/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tovrik {

/// The kind of effect a researcher has. Its targets are generators, except for trades (the traded
/// resources) and the three capsule kinds (loot tables).
enum class ModType {
    GeneratorPayoutMultiplier,
    GeneratorCostReduction,
    GeneratorCritChance,
    GeneratorCritPowerMult,
    GeneratorSpeedMultiplier,
    TradePayoutMultiplier,
    GenManagerAndSpeedMult,
    GachaSciencePayoutMultiplier,
    GachaCardsPayoutMultiplier,
    GachaResourcePayoutMultiplier,
};
EnumTable<ModType> EnumNames(ModType);

/// For each industry, in balance order: its id and the ids of its generators or of its resources.
using IdsByIndustry = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// A collectible card: its balance row (what it boosts, and how strongly at each level) and what the
/// player has of it. A copy shares `Level`, `IsOwned` and `Quantity` with its source, so the balance's
/// card and the game's card always agree on them.
class ResearcherModel {
    struct Holding {
        ReactiveProperty<std::uint8_t> Level;
        ReactiveProperty<bool> IsOwned;
        ReactiveProperty<int> Quantity;
    };
    std::shared_ptr<Holding> holding = std::make_shared<Holding>();

public:
    /// A base-36 numeral, because saves keep it as a number.
    std::string Id;
    std::string Name;
    Tovrik::Rarity Rarity = Tovrik::Rarity::None;
    Tovrik::ModType ModType = Tovrik::ModType::GeneratorPayoutMultiplier;
    std::vector<std::string> TargetIds;
    /// For `GachaResourcePayoutMultiplier`, the first is the resource whose payout is multiplied.
    std::vector<std::string> ModDataValues;
    double ExpoMultiplier = 0;
    double ExpoGrowth = 0;
    double BasePower = 0;
    double UpgradePower = 0;
    double CurveModifier = 0;
    /// The player's rank from which the card can be drawn.
    int PlayerRankUnlock = 0;
    /// The industries that the targets belong to, in lower case; see `ParseResearcherTargets`.
    std::vector<std::string> TargetIndustries;

    /// Counts from 0.
    ReactiveProperty<std::uint8_t>& Level = holding->Level;
    /// At least one card was ever received.
    ReactiveProperty<bool>& IsOwned = holding->IsOwned;
    /// Spare cards.
    ReactiveProperty<int>& Quantity = holding->Quantity;
    /// The player has not looked at the card yet.
    bool IsNewCard = false;

    double GetPowerForLevel(int zeroBasedRank) const;
    std::shared_ptr<ResearcherModel> ShallowCopy() const { return std::make_shared<ResearcherModel>(*this); }
    std::string ToString() const;

    /// Splits the comma lists in `ModDataValues`.
    static void ParseGenModDataValues(ResearcherModel& researcher);

    /// Splits the comma lists in `TargetIds`, replaces each industry (named in any case) by its generators
    /// and derives `TargetIndustries`. `gachaIds` lists the loot tables that are not scripted.
    static void ParseResearcherTargets(ResearcherModel& researcher, const IdsByIndustry& industryIdToGenIds,
                                       const IdsByIndustry& industryIdToResIds,
                                       const std::vector<std::string>& gachaIds);
};

/// Researchers by id. The balance's collection ignores case; the game model's matches exactly.
class ResearcherCollection final : public MappedCollection<std::string, std::shared_ptr<ResearcherModel>> {
public:
    explicit ResearcherCollection(KeyComparison comparison = KeyComparison::IgnoreCase)
        : MappedCollection(comparison)
    {}

    std::string GetKey(const value_type& researcher) const override { return researcher->Id; }
};

/// What levelling a researcher of one rarity costs. A rank here is the level that a step reaches,
/// from 1 to `MaxRank`.
struct ResearcherRankCostModel {
    Tovrik::Rarity Rarity = Tovrik::Rarity::None;
    /// One entry a step. A step takes a single card, but card caps and capsule weights sum this table.
    std::vector<int> Quantity;
    /// Entry k pays for going from level k to level k + 1.
    std::vector<double> Science;

    int MaxRank() const { return static_cast<int>(Quantity.size()); }

    int QuantityCost(int /*rank*/) const { return 1; }
    int QuantityCost(int rankFrom, int rankTo) const;
    int TotalQuantityCost() const { return QuantityCost(0, MaxRank()); }

    /// 0 for a rank that no step reaches.
    double ScienceCost(int rank) const;
    double ScienceCost(int rankFrom, int rankTo) const;
    double TotalScienceCost() const { return ScienceCost(0, MaxRank()); }
};

class ResearcherRankCostCollection final
    : public MappedCollection<Rarity, std::shared_ptr<ResearcherRankCostModel>> {
public:
    Rarity GetKey(const value_type& cost) const override { return cost->Rarity; }
};

} // namespace Tovrik
