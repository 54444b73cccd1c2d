/*
 * Checks what a player earns, spends and works towards: resources, industries, generators and
 * trades through CheckEconomy, ranks and missions through CheckProgression. Each part walks its
 * own tables of the constant balance and reports every broken rule to the row at hand, then
 * carries on with the next one. Resources are also compared with those of all the other balances,
 * since shared ones must agree everywhere. Names are compared in every language, because two texts
 * that differ in one language may coincide in another. Several rules depend on IsEvergreen, as an
 * evergreen balance ties its missions to ranks and the others offer them as one pool.
 */
#include "check/Rules.h"

#include "check/Words.h"
#include "model/progression/ConditionModel.h"

namespace Tovrik::Content {
namespace {

// Returns null when there is no such resource. The pointer still belongs to the balance and must
// not outlive it.
const ResourceModel* FindResource(const Balance& balance, const std::string& id)
{
    const auto found = std::ranges::find(*balance.Data.Resources, id, &ResourceModel::Id);
    return found == (*balance.Data.Resources).end() ? nullptr : found->get();
}

void CheckResources(const Balance& balance, const Balances& all)
{
    balance.RequireDeclared(IdKind::Resource, {"comrade", "gold", "trophy"});
    balance.RequireDeclared(IdKind::Currency, {"GO", "SC"});
    if (balance.IsEvergreen)
        balance.RequireDeclared(IdKind::Resource,
                                {"specops_point", "timehack_1", "timehack_4", "timehack_24"});
    const MiscBalance& misc = *balance.Data.MiscBalance;
    balance.RequireId(balance.File.At("MiscBalance"), IdKind::Resource, misc.SoftCurrencyId);
    balance.RequireId(balance.File.At("MiscBalance"), IdKind::Resource, misc.PrimaryResourceId);

    for (const auto& resource : *balance.Data.Resources) {
        const Row row = balance.File.At("Resources", resource->Id);
        balance.Assets.RequireIcon(row, resource->Id);
        balance.Assets.RequireTexts(row, "resource." + resource->Id, {".singular", ".plural"});
        if (resource->CurrencyCode == "TH")
            balance.Assets.RequireTexts(row, "store.bundleitem." + resource->Id, {".name", ".plural"});
        // The rule is tested from the side that shares: if one balance marks a resource as shared
        // and another lacks it or does not mark it, the report goes to the first and names the
        // second. A resource that is not shared passes for every balance.
        for (const auto& [id, other] : all) {
            const ResourceModel* twin = FindResource(other, resource->Id);
            row.Require(!resource->SharedData || (twin && twin->SharedData),
                        "it is shared, so the balance [{}] must share it too", id);
        }
    }
}

/// A player who reads "Greenhouses" above "Glasshouses" wonders whether they are two things.
void CheckNamesApart(const Balance& balance, const Row& row, const IndustryModel& industry)
{
    const StringTables& strings = balance.Assets.Strings();
    for (const std::string& language : StringTables::Languages()) {
        // The industry's name is stored under its id in lower case with no ending, the same token
        // that CheckIndustries requires.
        const std::string name = strings.TextIn(language, LowerCase(industry.Id));
        for (const GeneratorDataJson& generator : *balance.Data.Generators) {
            if (generator.IndustryId != industry.Id)
                continue;
            // Singular and plural often share the same word, so the search stops at the first
            // match and a generator is reported at most once per language.
            for (const char* form : {".singular", ".plural"}) {
                const std::string other =
                    strings.TextIn(language, "resource." + generator.ResourceType + form);
                if (const std::string shared = SharedWord(name, other); !shared.empty()) {
                    row.Report("in {} its name [{}] shares [{}] with its generator [{}]: [{}]", language,
                               name, shared, generator.Id, other);
                    break;
                }
            }
        }
    }
}

void CheckIndustries(const Balance& balance)
{
    for (const auto& industry : *balance.Data.Industries) {
        const Row row = balance.File.At("Industries", industry->Id);
        CheckNamesApart(balance, row, *industry);
        balance.Assets.RequireIcon(row, industry->Id);
        balance.Assets.RequireSound(row, "industry." + industry->Id);
        // The text tokens use the id in lower case, while the icon and the sound above use it
        // exactly as written. The empty ending stands for the name itself.
        balance.Assets.RequireTexts(row, LowerCase(industry->Id), {"", ".allindustries"});
        if (!industry->UnlockCostResourceId.empty())
            balance.RequireId(row, IdKind::Resource, industry->UnlockCostResourceId);
        // The two lists are walked through pointers, which keeps them from being copied into the
        // braces.
        for (const auto* conditions : {&industry->VisibleConditions, &industry->InteractableConditions})
            for (const auto& condition : *conditions)
                balance.CheckCondition(row, condition);
    }
}

// The generator's own id must be in the target list; having its industry there is not enough for
// this comparison.
bool HasManager(const Balance& balance, const GeneratorDataJson& generator)
{
    return std::ranges::any_of(*balance.Data.Researchers, [&](const auto& researcher) {
        return researcher->ModType == ModType::GenManagerAndSpeedMult &&
               std::ranges::count(researcher->TargetIds, generator.Id) > 0;
    });
}

void CheckGenerators(const Balance& balance)
{
    if (balance.IsEvergreen)
        balance.RequireDeclared(IdKind::Generator, {"farmer", "commune", "freight"});
    const std::string& primary = (*balance.Data.MiscBalance).PrimaryGeneratorId;
    balance.RequireId(balance.File.At("MiscBalance"), IdKind::Generator, primary);

    // Collects the names seen so far, so that of two generators with the same Name the later one
    // is reported. An empty name is reported without being inserted.
    std::set<std::string> names;
    for (const GeneratorDataJson& generator : *balance.Data.Generators) {
        const Row row = balance.File.At("Generators", generator.Id);
        row.Require(generator.Id == LowerCase(generator.Id), "its id must be in lower case");
        // Id and ResourceType must be the same text, because tokens and resources are looked up by
        // ResourceType while other rows refer to the generator by its id.
        row.Require(generator.Id == generator.ResourceType, "its id must be that of its resource");
        row.Require(!generator.Name.empty() && names.insert(generator.Name).second,
                    "its Name is a save key and must be unique");
        row.Require(!generator.Cost.empty(), "it must have a cost");
        row.Require(generator.Unlock != nullptr, "it must have an unlock condition");
        row.Require(generator.Crit.Multiplier >= 1, "its crit multiplier must be at least 1");
        row.Require(generator.BaseCompletionTime > 0, "its cycle must take time");
        // A missing unlock condition was reported above and is skipped by CheckCondition, so it
        // gives one report only.
        balance.CheckCondition(row, generator.Unlock);
        for (const auto& condition : generator.Visible)
            balance.CheckCondition(row, condition);
        if (generator.ObjectiveReward)
            balance.CheckReward(row, *generator.ObjectiveReward);

        // The primary generator stands apart: it needs no industry, long description or manager,
        // but must run by itself. Its resource has to start at 1, so that there is one to begin
        // with, and has to be resettable.
        if (generator.Id == primary) {
            const ResourceModel* resource = FindResource(balance, generator.ResourceType);
            row.Require(generator.GeneratorType == GeneratorModel::Type::Automatic,
                        "the primary generator must be automatic");
            row.Require(resource && resource->Resettable && resource->StartingQty == 1,
                        "the primary generator's resource must be resettable and start at 1");
        } else {
            balance.RequireId(row, IdKind::Industry, generator.IndustryId);
            balance.Assets.RequireTexts(row, "resource." + generator.ResourceType, {".longdesc"});
            row.Require(HasManager(balance, generator), "it must have a manager");
        }
    }
    for (const auto& limits : *balance.Data.GeneratorObjectiveLimits)
        balance.RequireId(balance.File.At("GeneratorObjectiveLimits", limits.GeneratorId), IdKind::Generator,
                          limits.GeneratorId);
}

void CheckTrades(const Balance& balance)
{
    for (const TradeDataJson& trade : *balance.Data.Trades) {
        const Row row = balance.File.At("Trades", trade.Resource);
        // An exponent of 1 would keep the price level, and a smaller one would lower it with each
        // purchase. As for the 32 bits, 1.25 survives the conversion unchanged, while 1.1 comes
        // back slightly different and is reported.
        row.Require(trade.CostExponent > 1, "its exponent must be above 1");
        // The price uses the exponent in 32 bits, the count of affordable levels in 64.
        row.Require(static_cast<float>(trade.CostExponent) == trade.CostExponent,
                    "its exponent must be exact in 32 bits");
        // Prices grow as a power of the level and can overflow. With a multiplier of 1 and an
        // exponent of 2, level 1023 still fits in 64 bits and level 1024 becomes infinite.
        row.Require(std::isfinite(trade.CostMultiplier * std::pow(trade.CostExponent, trade.MaxLevel)),
                    "its last level must have a finite price");
    }
}

void CheckRanks(const Balance& balance)
{
    const auto& missions = *balance.Data.Missions;
    balance.File.At("Ranks").Require(balance.LastRank() > 0, "it must not be empty");
    int number = 0;
    int claimedInAll = 0;
    for (const auto& rank : *balance.Data.Ranks) {
        const Row row = balance.File.At("Ranks", rank->Rank);
        // The counter moves on with each row, whatever number the row itself gives. If the third
        // row says 5, that is reported once, and the row is still treated as rank 3 for its icon
        // and its missions.
        row.Require(rank->Rank == ++number, "ranks must run from 1 in order");
        row.Require(rank->ActiveMissionCount >= 1 && rank->ActiveMissionCount <= 3,
                    "it must have 1 to 3 active missions");
        // The smallest of the six stands for all of them: if it is above 0, so are the others.
        row.Require(std::min({rank->NormalGachaMultiplier, rank->PremiumGachaMultiplier,
                              rank->EpicGachaMultiplier, rank->NormalGachaMultiplierScience,
                              rank->PremiumGachaMultiplierScience, rank->GachaMultiplierTrophy}) > 0,
                    "its capsule multipliers must be above 0");
        for (const char* gender : {"-male", "-female"})
            balance.Assets.RequirePicture(row, "portraits", rank->SpriteName + gender);
        balance.Assets.RequirePicture(row, "Sprites/Rank Icons", fmt::format("icon-rank-{}", number));
        if (rank->RewardType == RewardType::Gacha)
            balance.RequireId(row, IdKind::Capsule, rank->RewardId);
        else
            row.Require(rank->RewardType == RewardType::None, "its reward must be a capsule or none");
        // Nobody has to earn the first rank, so its mission count is neither tested nor added to
        // the total.
        if (number == 1)
            continue;

        // The missions of an event are one pool for all its ranks.
        const auto offered = balance.IsEvergreen
                                 ? std::ranges::count(missions, number - 1, &MissionDataJson::Rank)
                                 : std::ssize(missions) - claimedInAll;
        // In the evergreen balance only the missions of the rank before count. Elsewhere the pool
        // shrinks: with 10 missions and ranks 2 and 3 taking 4 and 5, rank 2 is offered 10, rank 3
        // is offered 6, and a rank 4 could take 1 at most.
        row.Require(rank->Missions > 0 && rank->Missions <= offered,
                    "reaching it takes {} missions, and the rank before offers {}", rank->Missions, offered);
        // Added only after the test, since a rank's own missions are still on offer while it is
        // being reached.
        claimedInAll += rank->Missions;
    }
}

/// Its card and its details show one name, which the card may break into lines.
void CheckOneName(const Balance& balance, const Row& row, const std::string& stem)
{
    // The first text to remove is a backslash followed by the letter n, as it stands in the
    // tables, and not a real line break. Spaces go too, because a break may replace one:
    // "Gold\nRush" and "Gold Rush" both become "GoldRush". After an erase the search resumes at
    // the same place, where the rest of the text has moved up.
    const auto unbroken = [](std::string text) {
        for (const std::string_view breaking : {"\\n", " "})
            for (std::size_t at = text.find(breaking); at != std::string::npos; at = text.find(breaking, at))
                text.erase(at, breaking.size());
        return text;
    };
    for (const std::string& language : StringTables::Languages()) {
        const std::string card = balance.Assets.Strings().TextIn(language, stem + ".simplename");
        const std::string details = balance.Assets.Strings().TextIn(language, stem + ".name");
        row.Require(unbroken(card) == unbroken(details), "in {} its card reads [{}] and its details [{}]",
                    language, card, details);
    }
}

/// No two missions that can be offered side by side may read alike in any language. In the town those are the
/// missions of one rank. On a voyage any two: the slots fill from the whole list, and a mission left
/// unclaimed keeps its slot from rank to rank while every later one comes in beside it.
void CheckNamesSeenTogether(const Balance& balance, const std::vector<std::string>& tokens)
{
    const auto& missions = *balance.Data.Missions;
    for (const std::string& language : StringTables::Languages()) {
        // Maps a group and a name in lower case to the first mission that has it. It starts empty
        // for each language, so names are compared only within one.
        std::map<std::pair<int, std::string>, std::string> named;
        for (std::size_t index = 0; index < missions.size(); ++index) {
            const MissionDataJson& mission = missions[index];
            const std::string name =
                balance.Assets.Strings().TextIn(language, "mission." + tokens[index] + ".name");
            // Missions without a token or a name are passed over; otherwise two missing names
            // would count as alike.
            if (tokens[index].empty() || name.empty())
                continue;
            // Missions are compared only within the same number. In the evergreen balance, "Dig
            // Deep" and "dig deep" clash if both have rank 3, but not with ranks 3 and 4;
            // elsewhere all share the number 0 and clash in any case.
            const int together = balance.IsEvergreen ? mission.Rank : 0;
            // An existing entry is left as it is, so a third mission with the same name is also
            // reported against the first.
            const auto [first, added] = named.try_emplace({together, LowerCase(name)}, mission.Id);
            balance.File.At("Missions", mission.Id)
                .Require(added, "in {} it has the name of [{}], which it can be offered beside, [{}]",
                         language, first->second, name);
        }
    }
}

void CheckMissions(const Balance& balance)
{
    // The tokens run parallel to the missions, and one index serves both, here and in
    // CheckNamesSeenTogether. Neither list may be sorted or filtered on its own.
    const std::vector<std::string> tokens = MissionTokens(*balance.Data.Missions, balance.IsEvergreen);
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const MissionDataJson& mission = (*balance.Data.Missions)[index];
        const Row row = balance.File.At("Missions", mission.Id);
        // The rank of a mission matters only in the evergreen balance; elsewhere any value is
        // accepted.
        row.Require(!balance.IsEvergreen || (mission.Rank >= 1 && mission.Rank <= balance.LastRank()),
                    "there is no rank [{}]", mission.Rank);
        balance.CheckGoal(row, mission.Condition);
        balance.CheckReward(row, mission.Reward);
        // An empty token means the mission has no texts of its own to look for. Its condition and
        // reward have been tested by then.
        if (tokens[index].empty())
            continue;
        const std::string stem = "mission." + tokens[index];
        balance.Assets.RequireTexts(row, stem, {".name", ".simplename"});
        CheckOneName(balance, row, stem);
    }
    // Runs once after the loop, because it compares the missions with each other.
    CheckNamesSeenTogether(balance, tokens);
    if (const std::string& trigger = (*balance.Data.MiscBalance).RateUsTriggerMissionId; !trigger.empty())
        balance.RequireId(balance.File.At("MiscBalance"), IdKind::Mission, trigger);
}

} // namespace

void CheckEconomy(const Balance& balance, const Balances& all)
{
    CheckResources(balance, all);
    CheckIndustries(balance);
    CheckGenerators(balance);
    CheckTrades(balance);
}

void CheckProgression(const Balance& balance)
{
    CheckRanks(balance);
    CheckMissions(balance);
}

} // namespace Tovrik::Content
