/*
 * Checks the card side of a balance: researchers and their effects, capsules and their scripts,
 * the cycles that hand capsules out, and the card store. CheckCards runs the four parts in turn;
 * each reads the same constant balance and reports to a row of its own, so none depends on the
 * result of another. References are followed through Balance::RequireId, and pictures and texts
 * through the balance's Assets. Where a rule guards a later access, the result of Require decides
 * whether that access happens.
 */
#include "check/Rules.h"

namespace Tovrik::Content {
namespace {

// Card costs are wanted for these even if no researcher in the balance has them. CheckResearchers
// adds the rarities in use to this list, while CheckDeals asks for exactly this list.
constexpr Rarity ROLLED_RARITIES[] = {Rarity::Common,  Rarity::Rare,      Rarity::Epic,
                                      Rarity::Supreme, Rarity::LteCommon, Rarity::LteRare};

// The researcher is taken by value because the parse calls below work on it, and the balance's own
// row must stay as it was loaded.
void CheckEffect(const Balance& balance, const Row& row, ResearcherModel researcher)
{
    using enum ModType;
    const ModType effect = researcher.ModType;
    const bool isShare = effect == GachaSciencePayoutMultiplier || effect == GachaCardsPayoutMultiplier;
    // With no industries to expand, this only splits the lists.
    ResearcherModel::ParseGenModDataValues(researcher);
    ResearcherModel::ParseResearcherTargets(researcher, {}, {}, {});

    row.Require(!researcher.TargetIds.empty(), "it must have a target");
    // The effect decides which table a target belongs to. For the remaining effects it may be an
    // industry or a generator, so the industry is tried silently with Has, and a target that is
    // neither is reported once, as a missing generator.
    for (const std::string& target : researcher.TargetIds) {
        if (isShare || effect == GachaResourcePayoutMultiplier)
            balance.RequireId(row, IdKind::Capsule, target);
        else if (effect == TradePayoutMultiplier)
            balance.RequireId(row, IdKind::Trade, target);
        else if (!balance.Has(IdKind::Industry, target))
            balance.RequireId(row, IdKind::Generator, target);
    }
    // The report comes back as false and ends the chain, so front() is reached only when there is
    // a value to read.
    if (effect == GachaResourcePayoutMultiplier &&
        row.Require(researcher.TargetIds.size() == 2 && !researcher.ModDataValues.empty(),
                    "it must name two capsules and a resource"))
        balance.RequireId(row, IdKind::Resource, researcher.ModDataValues.front());

    // Only the last level is tried against the limit of 1, with the level count taken from the
    // cost row of the same rarity. A power of 0.9 there passes and 1.2 is reported.
    for (const auto& costs : *balance.Data.ResearcherRankCosts)
        if (isShare && costs->Rarity == researcher.Rarity)
            row.Require(researcher.GetPowerForLevel(costs->MaxRank()) <= 1,
                        "a capsule refuses a power above 1, which its last level has");
}

void CheckResearchers(const Balance& balance)
{
    if (balance.IsEvergreen)
        balance.RequireDeclared(IdKind::Researcher, {"RS0056"});
    // A set, so that a rarity shared by many researchers is tested once below.
    std::set<Rarity> rarities(std::begin(ROLLED_RARITIES), std::end(ROLLED_RARITIES));
    for (const auto& researcher : *balance.Data.Researchers) {
        const Row row = balance.File.At("Researchers", researcher->Id);
        balance.Assets.RequirePicture(row, "researchers", researcher->Id);
        balance.Assets.RequireTexts(row, "researcher." + researcher->Id, {".name"});
        CheckEffect(balance, row, *researcher);
        rarities.insert(researcher->Rarity);
    }

    const auto& levels = *balance.Data.ResearcherRankCosts;
    for (const Rarity rarity : rarities) {
        const Row row = balance.File.At("ResearcherRankCosts", EnumName(rarity));
        const auto costs = std::ranges::find(levels, rarity, &ResearcherRankCostModel::Rarity);
        // The row is dereferenced only after it was found. Science may have more entries than
        // Quantity, but not fewer: 10 quantities with 9 prices would leave a level without one.
        if (row.Require(costs != levels.end(), "every rarity must have card costs"))
            row.Require((*costs)->MaxRank() > 0 && (*costs)->Science.size() >= (*costs)->Quantity.size(),
                        "every level must have a price in science");
    }
}

/// Any capsule may be bought or given away at the first rank, so its rarities must be there from the start.
void CheckRolledCapsule(const Balance& balance, const Row& row, const GachaLootTableModel& capsule)
{
    // CardWeight stands for a different rarity in the evergreen balance than in the others; the
    // remaining weights keep theirs. A weight below 1 cannot be rolled and asks for no researcher,
    // whereas an EpicWeight of 5 needs an Epic one whose PlayerRankUnlock is at most 1.
    const std::pair<Rarity, int> weights[] = {
        {balance.IsEvergreen ? Rarity::Common : Rarity::LteCommon, capsule.CardWeight},
        {Rarity::Rare, capsule.RareWeight},
        {Rarity::LteRare, capsule.LteRareWeight},
        {Rarity::Epic, capsule.EpicWeight},
        {Rarity::Supreme, capsule.SupremeWeight}};
    for (const auto& [rarity, weight] : weights)
        row.Require(weight < 1 || balance.CanDraw(rarity, 1),
                    "it can roll the rarity [{}], of which no researcher is unlocked at rank 1",
                    EnumName(rarity));
    row.Require(capsule.CardWeight > 0 && capsule.WeightDivider > 0,
                "its CardWeight and WeightDivider must be above 0");

    balance.Assets.RequireTexts(row, "gacha." + capsule.Id, {".name"});
    // The empty ending is the plain icon, so the capsule "wood" needs ga-wood, ga-wood-medium and
    // ga-wood-small.
    for (const char* size : {"", "-medium", "-small"})
        balance.Assets.RequireIcon(row, "ga-" + capsule.Id + size);
    for (const char* part : {"-left", "-right", "-lock"})
        balance.Assets.RequirePicture(row, "capsules", "capsule-" + capsule.Id + part);
}

void CheckCapsules(const Balance& balance)
{
    if (balance.IsEvergreen)
        balance.RequireDeclared(IdKind::Capsule,
                                {"wood", "stone", "iron", "gold", "diamond", "supreme", "rankup", "present"});
    const auto& scripts = *balance.Data.GachaScripts;
    for (const auto& capsule : *balance.Data.GachaLootTable) {
        const Row row = balance.File.At("GachaLootTable", capsule->Id);
        // A scripted capsule takes its cards from its script, so its weights are not tested, nor
        // are the texts and pictures that go with a rolled one.
        if (capsule->Type == GachaType::Scripted)
            row.Require(std::ranges::count(scripts, capsule->Id, &GachaScriptModel::GachaId) > 0,
                        "it must have a script");
        else
            CheckRolledCapsule(balance, row, *capsule);
    }
    // The other direction: a script must belong to a known capsule, and the capsule it mimics and
    // every card it deals must exist too.
    for (const GachaScriptModel& script : scripts) {
        const Row row = balance.File.At("GachaScripts", script.GachaId);
        balance.RequireId(row, IdKind::Capsule, script.GachaId);
        balance.RequireId(row, IdKind::Capsule, script.MimicGachaId);
        for (const GachaScriptCardModel& card : script.Card)
            balance.RequireId(row, IdKind::Researcher, card.Id);
    }
}

void CheckCycles(const Balance& balance)
{
    // Only the first row of this table and of GachaFreeCycle is read, so each must hold at least
    // one.
    for (const auto& [capsule, amounts] : (*balance.Data.GachaGoldCycle).front().Cycle) {
        const Row row = balance.File.At("GachaGoldCycle", capsule);
        balance.RequireId(row, IdKind::Capsule, capsule);
        row.Require(!amounts.empty(), "it must not be empty");
    }
    const Row row = balance.File.At("GachaFreeCycle");
    const GachaFreeCycleModel& free = (*balance.Data.GachaFreeCycle).front();
    row.Require(!free.Cycle.empty(), "it must not be empty");
    for (const std::string& capsule : free.Cycle)
        balance.RequireId(row, IdKind::Capsule, capsule);
    // The script is optional, and an empty id means there is none. Without this test it would be
    // reported as an unknown capsule.
    if (!free.ScriptId.empty())
        balance.RequireId(row, IdKind::Capsule, free.ScriptId);

    const FreeGachaData& stock = *balance.Data.FreeGachaData;
    balance.File.At("FreeGachaData")
        .Require(stock.TimeBetweenGachas > 0 && stock.MaxStackCount > 0,
                 "its interval and stock must be above 0");
}

void CheckDeals(const Balance& balance)
{
    for (const Rarity rarity : ROLLED_RARITIES)
        balance.File.At("CardStoreCost", EnumName(rarity))
            .Require(std::ranges::count(*balance.Data.CardStoreCost, rarity, &CardStoreCost::Rarity) > 0,
                     "every rarity must have card costs");
    // Ranks are counted from 1 up to the number of rows in Ranks, which matches their own numbers
    // as long as CheckRanks finds them in order.
    for (int rank = 1; rank <= balance.LastRank(); ++rank)
        balance.File.At("CardStoreStackSize", rank)
            .Require(std::ranges::count(*balance.Data.CardStoreStackSize, rank,
                                        &CardStoreStackSizeModel::Rank) > 0,
                     "every rank must have stack sizes");
}

} // namespace

void CheckCards(const Balance& balance)
{
    CheckResearchers(balance);
    CheckCapsules(balance);
    CheckCycles(balance);
    CheckDeals(balance);
}

} // namespace Tovrik::Content
