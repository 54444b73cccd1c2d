/*
 * Computes a researcher's power and level costs, and turns the comma lists of its balance row into
 * separate ids. Target parsing reads the first of the `ModDataValues`, so `ParseGenModDataValues`
 * has to run before `ParseResearcherTargets` when those values may still be a comma list. The cost
 * methods share one summing helper, with the length of `Quantity` as the top rank for cards and
 * science alike.
 */
#include "model/rewards/ResearcherModel.h"

#include "core/extensions/Text.h"

#include <algorithm>
#include <cmath>

namespace Tovrik {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// Only an entry that is a list is lower-cased and trimmed; a lone id stays as written.
std::vector<std::string> SplitCommaLists(const std::vector<std::string>& entries)
{
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        if (entry.find(',') == std::string::npos) {
            ids.push_back(entry);
            continue;
        }
        // "GenA, GenB" becomes "gena" and "genb", whereas a lone "GenA" keeps its capitals.
        for (const auto& piece : Split(ToLower(entry), ','))
            ids.emplace_back(Trim(piece));
    }
    return ids;
}

/// Empty when no industry lists the id.
std::string IndustryListing(const IdsByIndustry& industries, const std::string& id)
{
    // The id must match exactly, and the first industry in balance order wins if several list it.
    for (const auto& [industryId, ids] : industries)
        if (Holds(ids, id))
            return ToLower(industryId);
    return {};
}

template <class T>
T SumOfSteps(const std::vector<T>& steps, int rankFrom, int rankTo)
{
    // The range is half open: from 1 to 3 adds entries 1 and 2. A negative start, or an end not
    // above the start, gives 0; a step beyond the table makes `at` throw.
    T sum = 0;
    if (rankFrom >= 0)
        for (int step = rankFrom; step < rankTo; ++step)
            sum += steps.at(step);
    return sum;
}

} // namespace

EnumTable<ModType> EnumNames(ModType)
{
    using enum ModType;
    static constexpr std::pair<ModType, std::string_view> NAMES[] = {
        {GeneratorPayoutMultiplier, "GeneratorPayoutMultiplier"},
        {GeneratorCostReduction, "GeneratorCostReduction"},
        {GeneratorCritChance, "GeneratorCritChance"},
        {GeneratorCritPowerMult, "GeneratorCritPowerMult"},
        {GeneratorSpeedMultiplier, "GeneratorSpeedMultiplier"},
        {TradePayoutMultiplier, "TradePayoutMultiplier"},
        {GenManagerAndSpeedMult, "GenManagerAndSpeedMult"},
        {GachaSciencePayoutMultiplier, "GachaSciencePayoutMultiplier"},
        {GachaCardsPayoutMultiplier, "GachaCardsPayoutMultiplier"},
        {GachaResourcePayoutMultiplier, "GachaResourcePayoutMultiplier"}};
    return NAMES;
}

double ResearcherModel::GetPowerForLevel(int zeroBasedRank) const
{
    // Shifted by one so that the curve already counts at level 0. With `BasePower` 1,
    // `UpgradePower` 2, `CurveModifier` 3 and no exponential part, level 1 gives 1 + 2 * 4 + 3 * 2
    // = 15.
    const double a = zeroBasedRank + 1.0;
    return BasePower + UpgradePower * (a * a) + ExpoMultiplier * std::pow(ExpoGrowth, a) + CurveModifier * a;
}

std::string ResearcherModel::ToString() const
{
    return "ResearcherModel Id=[" + Id + "], Name=[" + Name + "]";
}

void ResearcherModel::ParseGenModDataValues(ResearcherModel& researcher)
{
    researcher.ModDataValues = SplitCommaLists(researcher.ModDataValues);
}

void ResearcherModel::ParseResearcherTargets(ResearcherModel& researcher,
                                             const IdsByIndustry& industryIdToGenIds,
                                             const IdsByIndustry& industryIdToResIds,
                                             const std::vector<std::string>& gachaIds)
{
    std::vector<std::string> targets;
    // Adds the targets that one id stands for, and gives their industry.
    const auto expand = [&](const std::string& id) -> std::string {
        // Capsules are tested before industries. Their industry cannot come from the capsule's id,
        // so it is that of the resource named first in `ModDataValues`, or none.
        if (Holds(gachaIds, id)) {
            targets.push_back(id);
            const auto& values = researcher.ModDataValues;
            return values.empty() ? "" : IndustryListing(industryIdToResIds, values.front());
        }
        for (const auto& [industryId, generatorIds] : industryIdToGenIds) {
            if (!EqualsIgnoreCase(industryId, id))
                continue;
            for (const auto& generatorId : generatorIds)
                if (!Holds(targets, generatorId))
                    targets.push_back(ToLower(generatorId));
            return ToLower(id);
        }
        // Neither a capsule nor an industry: the id is kept as a single target, and its industry
        // is sought among the generators first, then among the resources.
        targets.push_back(id);
        const auto industry = IndustryListing(industryIdToGenIds, id);
        return industry.empty() ? IndustryListing(industryIdToResIds, id) : industry;
    };

    std::vector<std::string> industries;
    // Targets without a known industry add none, and an industry shared by several targets is
    // listed once, at its first appearance.
    for (const auto& id : SplitCommaLists(researcher.TargetIds))
        if (auto industry = expand(id); !industry.empty() && !Holds(industries, industry))
            industries.push_back(std::move(industry));

    researcher.TargetIds = std::move(targets);
    researcher.TargetIndustries = std::move(industries);
}

int ResearcherRankCostModel::QuantityCost(int rankFrom, int rankTo) const
{
    // Capping the end lets callers ask past the last level: with quantities 1, 2 and 4, going from
    // 1 to 9 costs 2 + 4 = 6.
    return SumOfSteps(Quantity, rankFrom, std::min(rankTo, MaxRank()));
}

double ResearcherRankCostModel::ScienceCost(int rank) const
{
    // Rank 1 is paid by entry 0, hence the shift by one.
    return rank < 1 || rank > MaxRank() ? 0 : Science.at(rank - 1);
}

double ResearcherRankCostModel::ScienceCost(int rankFrom, int rankTo) const
{
    // The cap is the length of `Quantity`, so `Science` needs an entry for each step summed, or
    // `at` throws.
    return SumOfSteps(Science, rankFrom, std::min(rankTo, MaxRank()));
}

} // namespace Tovrik
