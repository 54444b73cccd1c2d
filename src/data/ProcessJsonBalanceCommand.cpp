/*
 * Turns the JSON text of a balance into a filled balance model. The handler parses the text into a
 * document of tables, and a processor then walks these in a fixed order, checking ids and
 * resolving references by id into objects. Resources go through a static table, so the lookups see
 * those of the balance being processed. The first bad row stops the walk and leaves the balance
 * partly filled; the handler logs the error and hands it to the command's callback instead of
 * throwing it.
 */
#include "data/ProcessJsonBalanceCommand.h"

#include "core/extensions/Base36Helper.h"
#include "core/logging/QelLogger.h"
#include "data/BalanceDocument.h"
#include "model/progression/ConditionModel.h"

namespace Tovrik {

namespace {

/// Saves keep these ids as numbers, so one that comes back spelt differently would lose its state.
void RequireSavableId(const char* kind, const std::string& id, std::int64_t saved)
{
    // Writes the number back as text and compares: "0A" and "A" are both 10, and 10 is written as
    // "A", so "0A" is refused. A negative number fails without the comparison.
    if (saved < 0 || Base36Helper::ToString(saved) != id)
        throw std::invalid_argument(
            Format("The {0} id [{1}] cannot be saved: it must be a base-36 numeral in "
                   "capitals, without a leading zero, that fits 32 bits.",
                   kind, id));
}

/// Saves keep these ids in 16 bits, and a game that holds a larger one cannot be saved at all.
void RequireShortId(const char* kind, int id)
{
    // 65535 still passes; -1 and 65536 throw.
    if (!std::in_range<std::uint16_t>(id))
        throw std::invalid_argument(
            Format("The {0} id [{1}] cannot be saved: it must lie between 0 and 65535.", kind, id));
}

// For tables of which the balance uses a single row; further rows are ignored. The reference
// points into the document, and the callers copy from it at once.
template <class Row>
const Row& FirstRow(const RequiredTable<std::vector<Row>>& table)
{
    if ((*table).empty())
        throw std::invalid_argument(Format("The balance's [{0}] is empty.", table.Name));
    return (*table).front();
}

/// One walk through the tables of a document. Later tables refer to earlier ones.
class BalanceProcessor {
public:
    BalanceProcessor(const JsonData& data, BalanceModel& balance, QelLogger& logger)
        : data(data), balance(balance), logger(logger)
    {}

    // Industries and resources come before the generators that refer to both, and primary
    // resources are set once the generators are in. Experiments read the generators, researchers
    // read the industries with their primary resources, and trades look up resources, so none of
    // these can move ahead of those steps.
    void Run()
    {
        AddIndustries();
        AddResources();
        AddGenerators();
        SetPrimaryResources();
        logger.Trace("Processing misc...");
        balance.MiscBalance = *data.MiscBalance;
        AddExperiments();
        AddMissions();
        AddResearchers();
        AddStore();
        logger.Trace("Processing Ranks...");
        balance.Ranks->AddRange(*data.Ranks);
        AddCapsules();
        AddTrades();
        AddDailyDeals();
        logger.Trace("Processing Air Drops...");
        balance.AirDropModelCollection->AddRange(*data.AirDrops);
        *balance.AirDropServiceConfigModel = FirstRow(data.AirDropsConfig);
        logger.Trace("Processing StoreOfferCycle...");
        balance.OfferPools = data.OfferPools;
        if (balance.IsEvergreen)
            AddEvergreenTables();
        logger.Trace("Processing Cross Promo Titles...");
        balance.CrossPromoTitles->AddRange(data.CrossPromoTitles);
        *balance.SupremePassConfig = data.SupremePassConfig;
    }

private:
    // An industry without an unlock resource starts unlocked, any other starts hidden. The
    // document is const, but its list holds pointers, so the state is set on the record itself,
    // the one handed to the balance.
    void AddIndustries()
    {
        logger.Trace("Processing industries...");
        for (const auto& industry : *data.Industries) {
            const bool isFree = industry->UnlockCostResourceId.empty();
            industry->UnlockedState.Set(isFree ? UnlockState::Unlocked : UnlockState::Hidden);
            balance.IndustryCollection->Add(industry);
        }
    }

    // The static table is emptied first, so resources of a balance processed earlier do not linger
    // in it. The balance keeps a list of its own as well.
    void AddResources()
    {
        Resources::Clear();
        logger.Trace("Processing resources...");
        for (const auto& resource : *data.Resources) {
            Resources::Add(resource);
            balance.Resources.push_back(resource);
        }
    }

    void AddGenerators()
    {
        logger.Trace("Processing generators...");
        for (const auto& row : *data.Generators) {
            const auto generator = MakeGenerator(row);
            // A row joins an industry's lists when its industry is found, and enters the balance's
            // generators either way. Generators are added to the industry in table order, which
            // later decides the primary resource.
            if (const auto industry = balance.IndustryCollection->TryGetValue(row.IndustryId)) {
                industry->Generators.Add(generator);
                industry->Resources.push_back(generator->ResourceType);
                generator->SetIndustryModel(industry);
            }
            balance.Generators->Add(generator);
        }
    }

    std::shared_ptr<GeneratorModel> MakeGenerator(const GeneratorDataJson& row) const
    {
        auto generator = std::make_shared<GeneratorModel>();
        generator->Id = row.Id;
        generator->Name = row.Name;
        generator->ResourceType = Resources::Get(row.ResourceType);
        generator->GeneratorType = row.GeneratorType;
        for (const auto& cost : row.Cost)
            generator->Cost.Add(CostModel(Resources::Get(cost.Resource), cost.Qty));
        generator->Generate = {Resources::Get(row.Generate.Resource), row.Generate.Qty};
        generator->BaseCompletionTime = row.BaseCompletionTime;
        generator->VisibleConditions = row.Visible;
        generator->UnlockCondition = row.Unlock;
        // The table gives the chance in percent and the model takes a fraction: 25 becomes 0.25.
        generator->CritBonus = {row.Crit.ChancePercent * 0.01f, row.Crit.Multiplier};
        generator->IncludeInAll = row.IncludeInAll;
        generator->ObjectiveReward = row.ObjectiveReward;

        // The limits stand in a table of their own, matched by generator id. The first match wins,
        // and a generator without one keeps the model's default.
        const auto& limits = *data.GeneratorObjectiveLimits;
        const auto limit = std::ranges::find(limits, row.Id, &GeneratorObjectiveLimitModel::GeneratorId);
        if (limit != limits.end())
            generator->ObjectiveLimits = *limit;
        return generator;
    }

    // The first generator decides: if it produces C and the industry's list holds the generators'
    // own types A and B, the list becomes C, A, B. This must run once, after the last generator,
    // since a second call would insert C again. The check for an empty list guards the access to
    // element 0.
    void SetPrimaryResources()
    {
        for (const auto& industry : *balance.IndustryCollection) {
            if (industry->Generators.IsEmpty())
                throw std::invalid_argument(Format("The industry [{0}] has no generators.", industry->Id));
            industry->PrimaryResource = industry->Generators[0]->Generate.Resource;
            industry->Resources.insert(industry->Resources.begin(), industry->PrimaryResource);
        }
    }

    void AddExperiments()
    {
        logger.Trace("Processing experiments...");
        // The distinct types of the generators marked IncludeInAll, sorted by Order. Three
        // generators with types B, A and B give A, B if A has the lower order.
        std::vector<std::shared_ptr<ResourceModel>> boosted;
        for (const auto& generator : *balance.Generators)
            if (generator->IncludeInAll && std::ranges::count(boosted, generator->ResourceType) == 0)
                boosted.push_back(generator->ResourceType);
        std::ranges::stable_sort(boosted, {}, &ResourceModel::Order);

        for (const auto& row : *data.Experiments) {
            RequireSavableId("experiment", row.Id, Base36Helper::ToUint(row.Id));
            auto experiment =
                std::make_shared<ExperimentModel>(ExperimentModel{.Id = row.Id,
                                                                  .Type = row.Type,
                                                                  .Name = row.Name,
                                                                  .IconKey = row.IconKey,
                                                                  .Lifespan = row.Lifespan,
                                                                  .Lifetime = row.Lifetime,
                                                                  .RewardPool = row.Id,
                                                                  .Description = row.Description,
                                                                  .Rewards = row.Rewards});
            // These are the model's own copies, so the document's rows stay as they are. Every
            // reward of every experiment gets the same list.
            for (auto& reward : experiment->Rewards)
                reward.Resources = boosted;
            balance.Experiments->Add(std::move(experiment));
        }
    }

    void AddMissions()
    {
        logger.Trace("Processing missions...");
        // Checks the whole table first, so a bad mission is reported before any is added.
        for (const auto& row : *data.Missions) {
            RequireSavableId("mission", row.Id, Base36Helper::ToInt(row.Id));
            if (!row.Condition)
                throw std::invalid_argument(Format("The mission [{0}] has no condition.", row.Id));
        }
        // Tokens are worked out from the whole list and paired with the rows by position, so
        // MissionTokens must return them in the table's order, one for each row.
        const std::vector<std::string> tokens = MissionTokens(*data.Missions, balance.IsEvergreen);
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const MissionDataJson& row = (*data.Missions)[index];
            balance.Missions->Add(std::make_shared<MissionModel>(
                MissionModel{row.Id, tokens[index], row.Rank, row.Condition, row.Reward, row.Achievement}));
        }
    }

    void AddResearchers()
    {
        logger.Trace("Processing researchers...");
        // Collects by industry the ids that targets are parsed against. Types A and B with the
        // primary C give the resources A, B, C here, with the primary last, unlike in the
        // industry's own list. The references below stay good because each outer list grows once
        // per pass, before they are used.
        IdsByIndustry generatorIds;
        IdsByIndustry resourceIds;
        for (const auto& industry : *balance.IndustryCollection) {
            auto& generators = generatorIds.emplace_back(industry->Id, std::vector<std::string>()).second;
            auto& resources = resourceIds.emplace_back(industry->Id, std::vector<std::string>()).second;
            for (const auto& generator : industry->Generators) {
                generators.push_back(generator->Id);
                resources.push_back(generator->ResourceType->Id);
            }
            resources.push_back(industry->PrimaryResource->Id);
        }
        // Read from the document, because the balance's own loot tables are filled later, in
        // AddCapsules. Scripted tables are left out of the ids that targets are parsed against.
        std::vector<std::string> capsuleIds;
        for (const auto& table : *data.GachaLootTable)
            if (table->Type != GachaType::Scripted)
                capsuleIds.push_back(table->Id);

        for (const auto& researcher : *data.Researchers) {
            RequireSavableId("researcher", researcher->Id, Base36Helper::ToUint(researcher->Id));
            ResearcherModel::ParseGenModDataValues(*researcher);
            ResearcherModel::ParseResearcherTargets(*researcher, generatorIds, resourceIds, capsuleIds);
            balance.Researchers->Add(researcher);
        }
        logger.Trace("Processing researcher rank costs...");
        balance.ResearcherRankCosts->AddRange(*data.ResearcherRankCosts);
    }

    void AddStore()
    {
        logger.Trace("Processing Ads...");
        for (const auto& ad : *data.Ads) {
            RequireSavableId("ad", ad->Id, Base36Helper::ToInt(ad->Id));
            balance.Ads->Add(ad);
        }
        logger.Trace("Processing Store...");
        balance.StoreItemDataCollection->Clear();
        balance.StoreItemDataCollection->AddRange(data.Store);
        logger.Trace("Processing Segments...");
        balance.Segments = *data.Segments;
        // For any other balance the step ends here, and LegacyIds gets nothing.
        if (!balance.IsEvergreen)
            return;
        logger.Trace("Processing Legacy Store Items...");
        for (const auto& row : *data.LegacyStoreIds)
            balance.LegacyIds.push_back(row.ItemId);
    }

    void AddCapsules()
    {
        logger.Trace("Processing Gachabans...");
        balance.GachaLootTable->AddRange(*data.GachaLootTable);
        // This copy appends, as does the one for the stack splits, so a balance that already held
        // entries would keep them beside the new ones.
        std::ranges::copy(*data.GachaScripts, std::back_inserter(*balance.GachaScripts));
        balance.Promotions->AddRange(*data.Promotions);
        *balance.GachaGoldCycle = FirstRow(data.GachaGoldCycle);
        std::ranges::copy(*data.GachaStackSplit, std::back_inserter(*balance.GachaStackSplit));
        *balance.GachaFreeCycle = FirstRow(data.GachaFreeCycle);
        *balance.FreeGachaData = *data.FreeGachaData;
    }

    void AddTrades()
    {
        for (const auto& row : *data.Trades)
            balance.Trades->Add(std::make_shared<TradeModel>(Resources::Get(row.Resource), row.CostExponent,
                                                             row.CostMultiplier, row.ComradeAdd,
                                                             row.MaxLevel));
    }

    void AddDailyDeals()
    {
        logger.Trace("Processing Daily Deals...");
        // Turns a row with one column per rarity into a list of six chances, all for researcher
        // cards. Common 70 and Rare 20 become the entries (Common, 70) and (Rare, 20); the gold
        // and ad chances stay with the slot.
        for (const auto& row : *data.DailyDealSlotChance) {
            const auto cards = DealType::Researcher;
            const std::vector<DailyDealChanceItem> chances{
                {cards, Rarity::Common, row.Common}, {cards, Rarity::LteCommon, row.LteCommon},
                {cards, Rarity::Rare, row.Rare},     {cards, Rarity::LteRare, row.LteRare},
                {cards, Rarity::Epic, row.Epic},     {cards, Rarity::Supreme, row.Supreme}};
            balance.DailyDealSlotChance->Add(std::make_shared<DailyDealSlotChancesModel>(
                DailyDealSlotChancesModel{row.Slot, chances, row.GoldCostChance, row.AdWatchChance}));
        }
        balance.CardStoreStackSizes->AddRange(*data.CardStoreStackSize);
        balance.CardStoreCostCollection->AddRange(*data.CardStoreCost);
        *balance.CardToScienceConversion = *data.CardToScienceConversion;
    }

    // Operation, reward and gift group ids are checked before any of these tables is copied, so an
    // id out of range stops the walk with none of them added.
    void AddEvergreenTables()
    {
        logger.Trace("Processing SpecOps...");
        for (const auto& task : *data.SpecOpsData)
            RequireShortId("operation", task->Id);
        for (const auto& reward : *data.SpecOpsRewardSizeConfig)
            RequireShortId("operation reward", reward->Id);
        for (const auto& gifts : *data.DailyGifts)
            RequireShortId("gift group", gifts.GroupId);
        *balance.SpecOpsSystemConfig = *data.SpecOpsSystemConfig;
        balance.SpecOpsTypeSelection->AddRange(*data.SpecOpsTypeSelection);
        balance.SpecOpsData->AddRange(*data.SpecOpsData);
        balance.SpecOpsRewardSizeConfig->AddRange(*data.SpecOpsRewardSizeConfig);
        balance.SpecOpsRewardTrackTiers->AddRange(*data.SpecOpsRewardTrackTiers);
        balance.SpecOpsRewardTrackSegments = *data.SpecOpsRewardTrackSegments;
        *balance.SpecOpsRewardTrackSystemConfig = *data.SpecOpsRewardTrackSystemConfig;
        balance.DailyGiftSelectionGroups = DailyGiftsBalanceFactory::Build(*data.DailyGifts);
        logger.Trace("Processing Deep Links...");
        balance.DeepLinkCampaignCampaigns->Clear();
        balance.DeepLinkCampaignCampaigns->AddRange(data.DeepLinkCampaigns);
        logger.Trace("Processing SkAd Conversion Expressions");
        balance.SkAdConversionExpressions = data.SkAdConversionExpressions;
    }

    const JsonData& data;
    BalanceModel& balance;
    QelLogger& logger;
};

} // namespace

void ProcessJsonBalanceCommandHandler::Handle(const ProcessJsonBalanceCommand& cmd)
{
    auto& logger = QelLogger::GetLogger<ProcessJsonBalanceCommandHandler>();
    logger.Debug("Processing game data...");
    // Parsing and processing share the try block, so malformed JSON and a refused id take the same
    // way out. Without an OnError the log alone shows the failure, since nothing is rethrown.
    try {
        logger.Trace("Deserializing JSON data...");
        const JsonData data = JsonData::Parse(cmd.JsonData);
        BalanceProcessor(data, *cmd.Balance, logger).Run();
        logger.Debug("Processing complete.");
    } catch (const std::exception&) {
        logger.Exception(std::current_exception());
        if (cmd.OnError)
            cmd.OnError(std::current_exception());
    }
}

} // namespace Tovrik
