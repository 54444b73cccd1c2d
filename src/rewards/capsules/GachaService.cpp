/*
 * Works out what capsules contain and which free capsule comes next. OpenGacha either pays the
 * next fixed step of a script or rolls currencies, a resource payout and cards. The rate and rank
 * methods behind the rolls also feed the preview in GachaUtils. Cycle positions and script
 * progress are kept in the game model, while sessionStats, which raises the supreme odds, is held
 * by the service. Initialize picks the first free capsule, and CommitFreeGacha moves on to the
 * next without opening anything itself.
 */
#include "rewards/capsules/GachaService.h"

#include "core/RandomExtensions.h"
#include "core/logging/QelLogger.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "rewards/capsules/CardDropRoller.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <algorithm>
#include <cmath>

namespace Tovrik {
namespace {

constexpr const char* SCIENCE_CODE = "SC";
constexpr const char* GOLD_CODE = "GO";

/// The product is taken in 32 bits: 1.1 times 10 is 11 there, where a double would round up to 12.
int ScaleUp(float multiplier, int amount)
{
    return CeilToInt(multiplier * static_cast<float>(amount));
}

KeyNotFoundError NoScriptsError(const std::string& gachaId)
{
    return KeyNotFoundError(Format("The capsule [{0}] has no scripts.", gachaId));
}

} // namespace

GachaService::GachaService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                           std::shared_ptr<UniverseModel> universe, std::shared_ptr<IRandomGenerator> random)
    : gameModel(std::move(gameModel)), balance(std::move(balance)), universe(std::move(universe)),
      random(std::move(random)), logger(QelLogger::GetLogger<GachaService>())
{}

void GachaService::Initialize()
{
    DetermineCurrentFreeGacha(Flag(GACHA_FREE_CYCLE_KEY));
}

std::shared_ptr<GachaLootTableModel> GachaService::GetLootTable(const std::string& gachaId) const
{
    return balance->GachaLootTable->Get(gachaId);
}

// Gives the id whose looks a capsule should take: its own for an ordinary capsule, the next
// script's for a scripted one. An id that is missing from the loot table is still looked up among
// the scripts. The result is empty for an empty id or when there are no scripts.
std::string GachaService::GetMimickedGachaId(const std::string& gachaId) const
{
    if (gachaId.empty())
        return {};
    const auto lootTable = balance->GachaLootTable->TryGetValue(gachaId);
    if (lootTable && lootTable->Type != GachaType::Scripted)
        return lootTable->Id;
    const GachaScriptModel* script = GetNextScript(gachaId);
    return script ? script->MimicGachaId : std::string();
}

// Lists the rewards without granting them, but is not free of side effects: it advances script
// progress or the gold cycle and counts the opening. It must not be used for a preview.
OpenedGachaModel GachaService::OpenGacha(const std::shared_ptr<GachaLootTableModel>& lootTable)
{
    if (lootTable->Type == GachaType::Scripted)
        return OpenScriptedGacha(lootTable->Id);

    std::vector<RewardModel> rewards = RollCurrencies(*lootTable);
    // No payout is listed when the player has no industry, the chosen one has no primary resource,
    // or its generator is not unlocked.
    if (const auto payout = CalculateResources(*lootTable); payout && payout->Value > 0)
        rewards.push_back(*payout);

    // Cards get the places that currencies and resources leave, so this has to come after those
    // have been added. With three rewards listed, the cards may aim for MAX_REWARD_STACK_COUNT - 3
    // piles.
    const int budget = MAX_REWARD_STACK_COUNT - static_cast<int>(rewards.size());
    const std::vector<CardDrop> drops =
        CardDropRoller(*gameModel, *balance, *random)
            .Roll(*lootTable, CalculateCardDropRates(*lootTable, false), budget);

    // Touched only after the roll, so the odds of an opening depend on the openings before it and
    // not on itself.
    SessionStats& stats = sessionStats[lootTable->Id];
    ++stats.OpenCount;
    for (const CardDrop& drop : drops) {
        rewards.emplace_back(RewardType::Researcher, drop.Card->Id, drop.Quantity);
        if (drop.Card->Rarity == Rarity::Supreme)
            stats.SupremeDropped = true;
    }
    return {lootTable, std::move(rewards)};
}

std::vector<RewardModel> GachaService::RollCurrencies(const GachaLootTableModel& lootTable)
{
    // A maximum of 0 means that the capsule has no trophies, and nothing is drawn.
    const int trophies =
        lootTable.TrophyMax == 0
            ? 0
            : GetRankModifiedTrophies(random->GetInt(lootTable.TrophyMin, lootTable.TrophyMax));
    const int science =
        GetRankModifiedScience(random->GetInt(lootTable.ScienceMin, lootTable.ScienceMax), lootTable, false);
    const GachaGoldCycleModel& goldCycle = *balance->GachaGoldCycle;
    // A capsule listed in the gold cycle pays the cycle's next amount and moves it on; its GoldMin
    // and GoldMax are ignored.
    const int gold = goldCycle.Cycle.contains(lootTable.Id)
                         ? CalculateGoldForCurrentCycle(lootTable.Id, goldCycle, true)
                         : random->GetInt(lootTable.GoldMin, lootTable.GoldMax);

    std::vector<RewardModel> rewards;
    if (trophies > 0)
        rewards.emplace_back(RewardType::Resources, ResourceConstants::TROPHY, trophies);
    if (science > 0)
        rewards.emplace_back(RewardType::VirtualCurrency, SCIENCE_CODE, science);
    if (gold > 0)
        rewards.emplace_back(RewardType::VirtualCurrency, GOLD_CODE, gold);
    return rewards;
}

std::optional<RewardModel> GachaService::CalculateResources(const GachaLootTableModel& lootTable) const
{
    if (gameModel->Industries->IsEmpty())
        return std::nullopt;
    const std::shared_ptr<ResourceModel> resource =
        RandomExtensions::Random(*gameModel->Industries)->PrimaryResource;
    if (!resource)
        return std::nullopt;

    std::optional<RewardModel> payout = GetResourceRewardModel(*resource, RESOURCE_GENERATION_TIME);
    // The capsule's own multiplier for this resource comes on top of the production that the time
    // is worth.
    if (payout)
        payout->Value *= lootTable.GetResourceMultiplier(resource->Id);
    return payout;
}

// Values a stretch of time as the average output of the first generator found for the resource. A
// yield of 100 every 10 seconds makes 360 cycles in 3600 seconds, or 36,000. A critical chance of
// 0.05 with multiplier 3 adds a share of 0.1, for 39,600 in all.
std::optional<RewardModel> GachaService::GetResourceRewardModel(const ResourceModel& resource,
                                                                float seconds) const
{
    const GeneratorCollection& generators = *gameModel->GeneratorCollection;
    const auto found = std::ranges::find_if(
        generators, [&](const auto& generator) { return generator->Generate.Resource->Id == resource.Id; });
    if (found == generators.end() || !HasFlag((*found)->Unlocked.Value(), UnlockState::Unlocked))
        return std::nullopt;

    const GeneratorModel& generator = **found;
    const double yield = generator.YieldAmount().Value();
    const float cycles = seconds / generator.RealCompletionTime().Value();
    // One is taken off the multiplier because the plain yield of a critical cycle is already in
    // the second term below.
    const float critShare =
        generator.CritBonus.ChancePercent * static_cast<float>(generator.CritBonus.Multiplier - 1);
    return RewardModel(RewardType::Resources, resource.Id, yield * critShare * cycles + yield * cycles);
}

// During an event, getForEvergreen switches to the rank reached in the evergreen game, looked up
// in the evergreen balance. Otherwise the current game's rank applies.
const RankModel& GachaService::GetRankModelForGacha(bool getForEvergreen) const
{
    if (!getForEvergreen || balance->IsEvergreen)
        return *gameModel->Rank.Value();
    return *universe->EvergreenBalance->Ranks->Get(universe->EvergreenGameModel->Rank.Value()->Rank);
}

// Rounds twice, first up for the rank and then down for the capsule. A rank multiplier of 1.5 on a
// weight of 25 gives 37.5, so 38; a combined multiplier of 1.1 makes that 41.8, so 41. Fixed
// capsules skip the rank step.
int GachaService::CalculateTotalCards(const GachaLootTableModel& lootTable, bool getForEvergreen) const
{
    const RankModel& rank = GetRankModelForGacha(getForEvergreen);
    int cards = 0;
    switch (lootTable.Type) {
    case GachaType::Normal:
    case GachaType::Scripted: cards = ScaleUp(rank.NormalGachaMultiplier, lootTable.CardWeight); break;
    case GachaType::Premium: cards = ScaleUp(rank.PremiumGachaMultiplier, lootTable.CardWeight); break;
    case GachaType::Epic: cards = ScaleUp(rank.EpicGachaMultiplier, lootTable.CardWeight); break;
    case GachaType::Fixed: cards = lootTable.CardWeight; break;
    }
    return FloorToInt(lootTable.GetCombinedCardCountMultiplier() * cards);
}

int GachaService::GetRankModifiedScience(int science, const GachaLootTableModel& lootTable,
                                         bool getForEvergreen) const
{
    const RankModel& rank = GetRankModelForGacha(getForEvergreen);
    // Epic and fixed capsules get no rank bonus on science, but the capsule's combined multiplier
    // still applies to them.
    if (lootTable.Type == GachaType::Normal || lootTable.Type == GachaType::Scripted)
        science = ScaleUp(rank.NormalGachaMultiplierScience, science);
    else if (lootTable.Type == GachaType::Premium)
        science = ScaleUp(rank.PremiumGachaMultiplierScience, science);
    return FloorToInt(lootTable.GetCombinedScienceMultiplier() * science);
}

int GachaService::GetRankModifiedTrophies(int trophies) const
{
    return ScaleUp(gameModel->Rank.Value()->GachaMultiplierTrophy, trophies);
}

CardDropRates GachaService::CalculateCardDropRates(const std::string& gachaId) const
{
    return CalculateCardDropRates(*GetLootTable(gachaId), false);
}

// A weight says how many cards it takes on average for one of the rarity: 50 cards with a weight
// of 20 give an expectation of 2.5. A weight below 1 switches the rarity off. Commons have no
// rate, since they are whatever remains of the total.
CardDropRates GachaService::CalculateCardDropRates(const GachaLootTableModel& lootTable,
                                                   bool getForEvergreen) const
{
    const int totalCards = CalculateTotalCards(lootTable, getForEvergreen);
    const auto total = static_cast<float>(totalCards);
    const auto rateOf = [total](int weight) {
        return CardDropRate::FromExpectation(weight < 1 ? 0 : total / static_cast<float>(weight));
    };
    // Supremes are capped at an expectation of one per capsule, however far the weight has sunk.
    const float supreme = lootTable.SupremeWeight < 1 || totalCards <= 0
                              ? 0
                              : std::min(total / CalculateModifiedSupremeWeight(lootTable), 1.0f);
    return {.TotalCards = totalCards,
            .Rare = rateOf(lootTable.RareWeight),
            .LteRare = rateOf(lootTable.LteRareWeight),
            .Epic = rateOf(lootTable.EpicWeight),
            .Supreme = CardDropRate::FromExpectation(supreme)};
}

// Makes a supreme likelier with every opening of the same capsule that brought none. A weight of
// 400 with a modifier of 2 is 400 / 8 = 50 after three such openings. Once a supreme has dropped,
// the plain weight applies again, as it does for a modifier of 1 or less.
float GachaService::CalculateModifiedSupremeWeight(const GachaLootTableModel& lootTable) const
{
    const auto weight = static_cast<float>(lootTable.SupremeWeight);
    const auto stats = sessionStats.find(lootTable.Id);
    if (lootTable.SupremeWeightModifier <= 1 || stats == sessionStats.end() || stats->second.SupremeDropped)
        return weight;
    return weight / std::pow(lootTable.SupremeWeightModifier, static_cast<float>(stats->second.OpenCount));
}

// Keeps the order of the balance's collection, which is the order the scripts are played in. The
// pointers refer to entries of that collection and must not be kept beyond it.
std::vector<const GachaScriptModel*> GachaService::ScriptsOf(const std::string& gachaId) const
{
    std::vector<const GachaScriptModel*> scripts;
    for (const GachaScriptModel& script : *balance->GachaScripts)
        if (script.GachaId == gachaId)
            scripts.push_back(&script);
    return scripts;
}

bool GachaService::IsScriptInProgress(const std::string& gachaId) const
{
    const auto scripts = ScriptsOf(gachaId);
    if (scripts.empty())
        throw NoScriptsError(gachaId);
    // Progress is the index of the next script, so with three scripts it is in progress at 0, 1
    // and 2 and finished at 3.
    return GetScriptProgress(gachaId) < std::ssize(scripts);
}

int GachaService::GetScriptProgress(const std::string& gachaId) const
{
    // The model stores the index of the last script opened. Without an entry that is -1, which
    // makes the next one 0. The addition saturates and the result is kept at 0 or above, so
    // extreme stored values cannot give a negative index.
    return std::max(SaturatingAdd(gameModel->GachaScriptProgress.ValueOr(gachaId, -1), 1), 0);
}

void GachaService::IncrementGachaScript(const std::string& gachaId)
{
    // GetScriptProgress is already one past the stored value, so storing it advances by exactly
    // one.
    gameModel->GachaScriptProgress.Set(gachaId, GetScriptProgress(gachaId));
}

// Returns null only when the capsule has no scripts at all. Past the end, the last script is
// repeated.
const GachaScriptModel* GachaService::GetNextScript(const std::string& gachaId) const
{
    const auto scripts = ScriptsOf(gachaId);
    if (scripts.empty())
        return nullptr;
    const int progress = GetScriptProgress(gachaId);
    if (progress < std::ssize(scripts))
        return scripts[static_cast<std::size_t>(progress)];
    logger.Warning("Unable to find script [{0}] for gacha [{1}], falling back to highest one.", progress,
                   gachaId);
    return scripts.back();
}

const GachaScriptModel& GachaService::RequireNextScript(const std::string& gachaId) const
{
    const GachaScriptModel* script = GetNextScript(gachaId);
    if (!script)
        throw NoScriptsError(gachaId);
    return *script;
}

OpenedGachaModel GachaService::OpenScriptedGacha(const std::string& gachaId)
{
    const GachaScriptModel& script = RequireNextScript(gachaId);
    // The script has to be picked before the progress moves, or the first step would be skipped.
    IncrementGachaScript(gachaId);

    // This table carries nothing but the id of the capsule to imitate, so callers must not read
    // odds or amounts from it.
    auto mimicked = std::make_shared<GachaLootTableModel>();
    mimicked->Id = script.MimicGachaId;
    return {std::move(mimicked), GetScriptedGachaRewards(script)};
}

std::vector<RewardModel> GachaService::GetScriptedGachaRewards(const std::string& gachaId) const
{
    return GetScriptedGachaRewards(RequireNextScript(gachaId));
}

// Science is listed under the balance's soft currency id here, not under SCIENCE_CODE as in rolled
// capsules. GetGachaResourceAndCardData relies on that id to recognise it.
std::vector<RewardModel> GachaService::GetScriptedGachaRewards(const GachaScriptModel& script) const
{
    std::vector<RewardModel> rewards;
    if (script.Science > 0)
        rewards.emplace_back(RewardType::Resources, balance->MiscBalance.SoftCurrencyId, script.Science);
    if (script.Gold > 0)
        rewards.emplace_back(RewardType::VirtualCurrency, GOLD_CODE, script.Gold);
    if (script.Trophy > 0)
        rewards.emplace_back(RewardType::Resources, ResourceConstants::TROPHY, script.Trophy);
    for (const GachaScriptCardModel& card : script.Card)
        rewards.emplace_back(RewardType::Researcher, card.Id, card.Value);
    return rewards;
}

// Returns 0 for a capsule without a cycle and throws for a cycle without amounts, which would
// otherwise mean a modulo by zero.
int GachaService::CalculateGoldForCurrentCycle(const std::string& gachaId,
                                               const GachaGoldCycleModel& goldCycle, bool advance)
{
    const auto entry = goldCycle.Cycle.find(gachaId);
    if (entry == goldCycle.Cycle.end())
        return 0;
    const std::vector<int>& amounts = entry->second;
    if (amounts.empty())
        throw std::invalid_argument(Format("The gold cycle of the capsule [{0}] has no amounts.", gachaId));

    const std::string key = GACHA_GOLD_CYCLE_FLAG_PREFIX + gachaId;
    // The stored value may equal the length, since the wrap happens on reading. With three amounts
    // and a flag of 2, the third is paid and 3 is stored, which reads as 0 next time.
    const std::size_t position = static_cast<std::size_t>(Flag(key)) % amounts.size();
    if (advance)
        gameModel->Flags.Set(key, static_cast<std::uint8_t>(position + 1));
    return amounts[position];
}

// Moves on to the next free capsule and takes the claimed one off the stock. A scripted capsule
// leaves the cycle where it is; its own progress moves in OpenScriptedGacha, so it has to be
// opened before this is called, or the script would not yet count as advanced.
void GachaService::CommitFreeGacha()
{
    // Held on to because FreeGacha is replaced before the event names the claimed capsule.
    const std::shared_ptr<GachaLootTableModel> claimed = FreeGacha.Value();
    if (!claimed)
        throw std::logic_error("There is no free capsule to claim.");

    int position = Flag(GACHA_FREE_CYCLE_KEY);
    if (claimed->Type != GachaType::Scripted) {
        position = position + 1 < std::ssize(balance->GachaFreeCycle->Cycle) ? position + 1 : 0;
        gameModel->Flags.Set(GACHA_FREE_CYCLE_KEY, static_cast<std::uint8_t>(position));
    }
    DetermineCurrentFreeGacha(position);
    // By now FreeGacha already holds the next capsule, while the stock still counts the claimed
    // one.
    MessageBroker::Default()->Publish(FreeGachaOpenedEvent{claimed->Id});
    gameModel->AvailableFreeGachaCapsules.Set(gameModel->AvailableFreeGachaCapsules.Value() - 1);
}

// An unfinished script comes before the cycle. A ScriptId without any scripts makes
// IsScriptInProgress throw. With neither a script to play nor a cycle there is no free capsule.
void GachaService::DetermineCurrentFreeGacha(int position)
{
    const GachaFreeCycleModel& free = *balance->GachaFreeCycle;
    if (!free.ScriptId.empty() && IsScriptInProgress(free.ScriptId))
        FreeGacha.Set(GetLootTable(free.ScriptId));
    else if (free.Cycle.empty())
        FreeGacha.Set(nullptr);
    else
        FreeGacha.Set(GetLootTable(free.Cycle[static_cast<std::size_t>(position) % free.Cycle.size()]));
}

int GachaService::Flag(const std::string& key) const
{
    return gameModel->Flags.ValueOr(key);
}

GachaResourceAndCardData GachaUtils::GetGachaResourceAndCardData(const GachaLootTableModel& lootTable,
                                                                 const GachaService& gachaService,
                                                                 const BalanceModel& balance,
                                                                 bool getForEvergreen)
{
    // Ordinary capsules show a range, with the same scaling applied to both ends as to a rolled
    // amount.
    if (lootTable.Type != GachaType::Scripted) {
        const CardDropRates rates = gachaService.CalculateCardDropRates(lootTable, getForEvergreen);
        return {.TotalCards = rates.TotalCards,
                .TrophyMin = gachaService.GetRankModifiedTrophies(lootTable.TrophyMin),
                .TrophyMax = gachaService.GetRankModifiedTrophies(lootTable.TrophyMax),
                .ScienceMin =
                    gachaService.GetRankModifiedScience(lootTable.ScienceMin, lootTable, getForEvergreen),
                .ScienceMax =
                    gachaService.GetRankModifiedScience(lootTable.ScienceMax, lootTable, getForEvergreen),
                .CardDropRates = rates};
    }

    // A script's rewards are fixed, so minimum and maximum come out equal. Gold matches no branch
    // and is not reported, and the drop rates keep their defaults.
    GachaResourceAndCardData data;
    for (const RewardModel& reward : gachaService.GetScriptedGachaRewards(lootTable.Id)) {
        const int value = Saturate<int>(reward.Value);
        if (reward.Reward == RewardType::Researcher)
            data.TotalCards = SaturatingAdd(data.TotalCards, value);
        else if (reward.RewardId == balance.MiscBalance.SoftCurrencyId)
            data.ScienceMin = data.ScienceMax = data.ScienceMax + value;
        else if (reward.RewardId == ResourceConstants::TROPHY)
            data.TrophyMin = data.TrophyMax = value;
    }
    return data;
}

} // namespace Tovrik
