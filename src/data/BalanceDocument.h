#pragma once

#include "model/BalanceTables.h"

#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

// Rows that exist only in the document: the processing turns their ids into links between models.

struct CostDataJson {
    std::string Resource;
    double Qty = 0;
};

using GenerateDataJson = CostDataJson;

struct GeneratorDataJson {
    std::string Id;
    std::string Name;
    std::string ResourceType;
    std::string IndustryId;
    GeneratorModel::Type GeneratorType = GeneratorModel::Type::Manual;
    std::vector<CostDataJson> Cost;
    GenerateDataJson Generate;
    float BaseCompletionTime = 0;
    std::vector<std::shared_ptr<ConditionModel>> Visible;
    std::shared_ptr<ConditionModel> Unlock;
    bool IncludeInAll = false;
    /// With the chance as a percentage.
    CritBonusModel Crit;
    std::optional<RewardModel> ObjectiveReward;
};

struct ExperimentDataJson {
    std::string Id;
    std::string Name;
    std::string IconKey;
    ExperimentModel::ELifespan Lifespan = ExperimentModel::ELifespan::Timed;
    double Lifetime = 0;
    ExperimentModel::EType Type = ExperimentModel::EType::None;
    /// Without their resources.
    std::vector<ExperimentRewardModel> Rewards;
    std::string Description;
};

struct MissionDataJson {
    std::string Id;
    int Rank = 0;
    std::shared_ptr<ConditionModel> Condition;
    RewardModel Reward;
    std::optional<MissionModel::AchievementData> Achievement;
};

/// The stem of each mission's texts, in their order: its condition's kind and id in lower case, as
/// "resourcequantity.farmer". Missions that can be offered side by side need names of their own, so the
/// second and later of them on the same condition add their place among them, as "resourcequantity.farmer.2".
/// In the town those are the missions of one rank; on a voyage all of them, since one left unclaimed keeps
/// its slot from rank to rank while the others fill from the whole list. A mission without a condition has
/// none.
std::vector<std::string> MissionTokens(const std::vector<MissionDataJson>& missions, bool isEvergreen);

struct TradeDataJson {
    std::string Resource;
    double CostExponent = 0;
    double CostMultiplier = 0;
    double ComradeAdd = 0;
    int MaxLevel = 0;
};

/// A store item that older versions sold.
struct LegacyStoreIdJson {
    std::string ItemId;
};

struct DailyDealSlotChanceJson {
    int Slot = 0;
    float Common = 0;
    float LteCommon = 0;
    float Rare = 0;
    float LteRare = 0;
    float Epic = 0;
    float Supreme = 0;
    float GoldCostChance = 0;
    float AdWatchChance = 0;
};

/// A table that a document may lack only if its kind of game never asks for it.
template <class Content>
struct RequiredTable {
    const char* Name;
    std::optional<Content> Value;

    const Content& operator*() const
    {
        if (!Value)
            throw std::invalid_argument(Format("The balance has no [{0}].", Name));
        return *Value;
    }
};

/// The balance document as read, table by table. docs/balance.md describes it.
struct JsonData {
    template <class Row>
    using Rows = std::vector<std::shared_ptr<Row>>;

    /// Throws `JsonFormatError`.
    static JsonData Parse(std::string_view text);

    RequiredTable<Rows<IndustryModel>> Industries{"Industries"};
    RequiredTable<Rows<ResourceModel>> Resources{"Resources"};
    RequiredTable<std::vector<GeneratorDataJson>> Generators{"Generators"};
    RequiredTable<std::vector<GeneratorObjectiveLimitModel>> GeneratorObjectiveLimits{
        "GeneratorObjectiveLimits"};
    RequiredTable<std::vector<ExperimentDataJson>> Experiments{"Experiments"};
    RequiredTable<std::vector<MissionDataJson>> Missions{"Missions"};
    RequiredTable<Rows<AdModel>> Ads{"Ads"};
    Rows<StoreItemData> Store;
    std::vector<OfferPoolJsonData> OfferPools;
    RequiredTable<Rows<SegmentModel>> Segments{"Segments"};
    RequiredTable<Rows<RankModel>> Ranks{"Ranks"};
    RequiredTable<Rows<ResearcherModel>> Researchers{"Researchers"};
    RequiredTable<Rows<ResearcherRankCostModel>> ResearcherRankCosts{"ResearcherRankCosts"};
    RequiredTable<Rows<GachaLootTableModel>> GachaLootTable{"GachaLootTable"};
    RequiredTable<std::vector<GachaStackSplitModel>> GachaStackSplit{"GachaStackSplit"};
    RequiredTable<std::vector<GachaGoldCycleModel>> GachaGoldCycle{"GachaGoldCycle"};
    RequiredTable<std::vector<GachaFreeCycleModel>> GachaFreeCycle{"GachaFreeCycle"};
    RequiredTable<std::vector<LegacyStoreIdJson>> LegacyStoreIds{"LegacyStoreIds"};
    RequiredTable<std::vector<TradeDataJson>> Trades{"Trades"};
    RequiredTable<std::vector<DailyDealSlotChanceJson>> DailyDealSlotChance{"DailyDealSlotChance"};
    RequiredTable<Rows<CardStoreStackSizeModel>> CardStoreStackSize{"CardStoreStackSize"};
    RequiredTable<Rows<Tovrik::CardStoreCost>> CardStoreCost{"CardStoreCost"};
    RequiredTable<CardToScienceConversionModel> CardToScienceConversion{"CardToScienceConversion"};
    RequiredTable<std::vector<GachaScriptModel>> GachaScripts{"GachaScripts"};
    RequiredTable<Rows<AirDropModel>> AirDrops{"AirDrops"};
    RequiredTable<std::vector<AirDropServiceConfigModel>> AirDropsConfig{"AirDropsConfig"};
    RequiredTable<Rows<PromotionModel>> Promotions{"Promotions"};
    RequiredTable<Tovrik::FreeGachaData> FreeGachaData{"FreeGachaData"};
    RequiredTable<Tovrik::MiscBalance> MiscBalance{"MiscBalance"};
    RequiredTable<Tovrik::SpecOpsSystemConfig> SpecOpsSystemConfig{"SpecOpsSystemConfig"};
    RequiredTable<Rows<Tovrik::SpecOpsTypeSelection>> SpecOpsTypeSelection{"SpecOpsTypeSelection"};
    RequiredTable<Rows<Tovrik::SpecOpsData>> SpecOpsData{"SpecOpsData"};
    RequiredTable<Rows<Tovrik::SpecOpsRewardSizeConfig>> SpecOpsRewardSizeConfig{"SpecOpsRewardSizeConfig"};
    RequiredTable<Tovrik::SpecOpsRewardTrackSystemConfig> SpecOpsRewardTrackSystemConfig{
        "SpecOpsRewardTrackSystemConfig"};
    RequiredTable<Rows<SpecOpsRewardTrackTierData>> SpecOpsRewardTrackTiers{"SpecOpsRewardTrackTiers"};
    RequiredTable<std::vector<SpecOpsRewardTrackSegment>> SpecOpsRewardTrackSegments{
        "SpecOpsRewardTrackSegments"};
    RequiredTable<std::vector<DailyGiftSelectionJson>> DailyGifts{"DailyGifts"};
    Tovrik::SupremePassConfig SupremePassConfig;
    Rows<DeepLinkCampaignModel> DeepLinkCampaigns;
    std::vector<SkAdConversionExpression> SkAdConversionExpressions;
    Rows<CrossPromoTitleData> CrossPromoTitles;
};

} // namespace Tovrik
