/*
 * Declares the container for a game's tuning tables, grouped by feature, with forward declarations
 * in place of most table headers. The tables behind const pointers stay the same objects for the
 * life of the balance, while the plain vectors start empty and can be refilled or replaced. A
 * consumer that keeps a table pointer therefore sees later loading, but one that copied a vector
 * does not.
 */
#pragma once

#include "model/BalanceType.h"
#include "model/data/MiscBalance.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

// Forward declarations are enough for the shared pointers and, since C++17, for declaring a vector
// of an incomplete type. Growing such a vector or touching an element needs the full definition.
class AdCollection;
class AirDropModelCollection;
class CardStoreCostCollection;
class CardStoreStackSizeCollection;
class CrossPromoTitleCollection;
class DailyDealSlotChancesCollection;
class DailyGiftsSelectionGroup;
class DeepLinkCampaignCollection;
class ExperimentCollection;
class GachaLootTableCollection;
class GachaScriptCollection;
class GachaStackSplitCollection;
class GeneratorCollection;
class IndustryCollection;
class MissionCollection;
class PromotionsCollection;
class RankCollection;
class ResearcherCollection;
class ResearcherRankCostCollection;
class SpecOpsDataCollection;
class SpecOpsRewardCollection;
class SpecOpsRewardTrackTierDataCollection;
class SpecOpsTypeSelectionCollection;
class StoreItemDataCollection;
class TradeCollection;
struct AirDropServiceConfigModel;
struct CardToScienceConversionModel;
struct FreeGachaData;
struct GachaFreeCycleModel;
struct GachaGoldCycleModel;
struct OfferPoolJsonData;
struct ResourceModel;
struct SegmentModel;
struct SkAdConversionExpression;
struct SpecOpsRewardTrackSegment;
struct SpecOpsRewardTrackSystemConfig;
struct SpecOpsSystemConfig;
struct SupremePassConfig;

/// All tuning data of one game, as typed tables. It is created empty and filled once from the balance
/// document. The tables behind `const` pointers always exist and are filled in place, so the container
/// can hand them out before the download. Include the headers of those you use.
class BalanceModel {
public:
    // Without an argument this is an evergreen balance. The type is fixed for life, so switching
    // games takes a new object.
    explicit BalanceModel(Tovrik::BalanceType balanceType = Tovrik::BalanceType::Evergreen);
    // Defined out of line, so code that includes just this header can destroy a balance without
    // the complete record types. Declaring it also suppresses the implicit move, so a move falls
    // back on copying, and the copy shares its tables with the source.
    ~BalanceModel();

    /// Clears the view counts and timers of the ads.
    void Reset();

    // False for both `Lte` and `LteMidWeek`.
    const bool IsEvergreen;
    const Tovrik::BalanceType BalanceType;
    Tovrik::MiscBalance MiscBalance;

    // Economy

    const std::shared_ptr<Tovrik::IndustryCollection> IndustryCollection;
    // Read this through the model: a copy taken before loading stays empty.
    std::vector<std::shared_ptr<ResourceModel>> Resources;
    const std::shared_ptr<GeneratorCollection> Generators;
    const std::shared_ptr<ExperimentCollection> Experiments;
    const std::shared_ptr<TradeCollection> Trades;
    const std::shared_ptr<PromotionsCollection> Promotions;

    // Progression

    const std::shared_ptr<MissionCollection> Missions;
    const std::shared_ptr<RankCollection> Ranks;

    // Researchers and capsules

    const std::shared_ptr<ResearcherCollection> Researchers;
    const std::shared_ptr<ResearcherRankCostCollection> ResearcherRankCosts;
    const std::shared_ptr<GachaLootTableCollection> GachaLootTable;
    const std::shared_ptr<GachaStackSplitCollection> GachaStackSplit;
    const std::shared_ptr<GachaGoldCycleModel> GachaGoldCycle;
    const std::shared_ptr<GachaFreeCycleModel> GachaFreeCycle;
    const std::shared_ptr<GachaScriptCollection> GachaScripts;
    const std::shared_ptr<CardToScienceConversionModel> CardToScienceConversion;
    const std::shared_ptr<Tovrik::FreeGachaData> FreeGachaData;

    // Store

    const std::shared_ptr<Tovrik::StoreItemDataCollection> StoreItemDataCollection;
    std::vector<std::shared_ptr<SegmentModel>> Segments;
    // The records are held by value, so growing the vector can relocate them and invalidate
    // references to its elements.
    std::vector<OfferPoolJsonData> OfferPools;
    const std::shared_ptr<AdCollection> Ads;
    const std::shared_ptr<DailyDealSlotChancesCollection> DailyDealSlotChance;
    const std::shared_ptr<CardStoreStackSizeCollection> CardStoreStackSizes;
    const std::shared_ptr<Tovrik::CardStoreCostCollection> CardStoreCostCollection;

    // Live events and the world outside

    const std::shared_ptr<Tovrik::AirDropModelCollection> AirDropModelCollection;
    const std::shared_ptr<Tovrik::AirDropServiceConfigModel> AirDropServiceConfigModel;
    const std::shared_ptr<Tovrik::SupremePassConfig> SupremePassConfig;
    const std::shared_ptr<CrossPromoTitleCollection> CrossPromoTitles;

    // The evergreen game only

    std::vector<std::string> LegacyIds;
    // Allocated for events as well, so a non-null pointer says nothing about the kind of game;
    // test `IsEvergreen` for that.
    const std::shared_ptr<Tovrik::SpecOpsSystemConfig> SpecOpsSystemConfig;
    const std::shared_ptr<SpecOpsTypeSelectionCollection> SpecOpsTypeSelection;
    const std::shared_ptr<SpecOpsDataCollection> SpecOpsData;
    const std::shared_ptr<SpecOpsRewardCollection> SpecOpsRewardSizeConfig;
    const std::shared_ptr<Tovrik::SpecOpsRewardTrackSystemConfig> SpecOpsRewardTrackSystemConfig;
    const std::shared_ptr<SpecOpsRewardTrackTierDataCollection> SpecOpsRewardTrackTiers;
    std::vector<SpecOpsRewardTrackSegment> SpecOpsRewardTrackSegments;
    std::vector<DailyGiftsSelectionGroup> DailyGiftSelectionGroups;
    const std::shared_ptr<DeepLinkCampaignCollection> DeepLinkCampaignCampaigns;
    std::vector<SkAdConversionExpression> SkAdConversionExpressions;
};

} // namespace Tovrik
