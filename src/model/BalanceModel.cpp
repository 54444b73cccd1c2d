/*
 * Builds an empty balance for one kind of game and sets its ad counters back to zero. The
 * constructor allocates the shared tables up front, and loading later fills those same objects. As
 * the pointers are const, this is the one place that can assign them.
 */
#include "model/BalanceModel.h"

#include "model/BalanceTables.h"

namespace Tovrik {

using std::make_shared;

// A new const table pointer must be added here, or it stays null for good. Members are initialised
// in the order of their declaration, whatever the order of this list. The `Tovrik::` prefix is
// needed where a member has its type's name, since the member hides the type.
BalanceModel::BalanceModel(Tovrik::BalanceType balanceType)
    : IsEvergreen(balanceType == Tovrik::BalanceType::Evergreen), BalanceType(balanceType),
      IndustryCollection(make_shared<Tovrik::IndustryCollection>()),
      Generators(make_shared<GeneratorCollection>()), Experiments(make_shared<ExperimentCollection>()),
      Trades(make_shared<TradeCollection>()), Promotions(make_shared<PromotionsCollection>()),
      Missions(make_shared<MissionCollection>()), Ranks(make_shared<RankCollection>()),
      Researchers(make_shared<ResearcherCollection>()),
      ResearcherRankCosts(make_shared<ResearcherRankCostCollection>()),
      GachaLootTable(make_shared<GachaLootTableCollection>()),
      GachaStackSplit(make_shared<GachaStackSplitCollection>()),
      GachaGoldCycle(make_shared<GachaGoldCycleModel>()), GachaFreeCycle(make_shared<GachaFreeCycleModel>()),
      GachaScripts(make_shared<GachaScriptCollection>()),
      CardToScienceConversion(make_shared<CardToScienceConversionModel>()),
      FreeGachaData(make_shared<Tovrik::FreeGachaData>()),
      StoreItemDataCollection(make_shared<Tovrik::StoreItemDataCollection>()),
      Ads(make_shared<AdCollection>()), DailyDealSlotChance(make_shared<DailyDealSlotChancesCollection>()),
      CardStoreStackSizes(make_shared<CardStoreStackSizeCollection>()),
      CardStoreCostCollection(make_shared<Tovrik::CardStoreCostCollection>()),
      AirDropModelCollection(make_shared<Tovrik::AirDropModelCollection>()),
      AirDropServiceConfigModel(make_shared<Tovrik::AirDropServiceConfigModel>()),
      SupremePassConfig(make_shared<Tovrik::SupremePassConfig>()),
      CrossPromoTitles(make_shared<CrossPromoTitleCollection>()),
      SpecOpsSystemConfig(make_shared<Tovrik::SpecOpsSystemConfig>()),
      SpecOpsTypeSelection(make_shared<SpecOpsTypeSelectionCollection>()),
      SpecOpsData(make_shared<SpecOpsDataCollection>()),
      SpecOpsRewardSizeConfig(make_shared<SpecOpsRewardCollection>()),
      SpecOpsRewardTrackSystemConfig(make_shared<Tovrik::SpecOpsRewardTrackSystemConfig>()),
      SpecOpsRewardTrackTiers(make_shared<SpecOpsRewardTrackTierDataCollection>()),
      DeepLinkCampaignCampaigns(make_shared<DeepLinkCampaignCollection>())
{}

// Defaulted here rather than in the header, because destroying the vectors that hold records by
// value needs the complete types.
BalanceModel::~BalanceModel() = default;

void BalanceModel::Reset()
{
    // Only values inside the ads change; the entries and the other tables stay. With no ads loaded
    // the loop does nothing.
    for (const auto& ad : *Ads) {
        ad->CurrentViews.Set(0);
        ad->ViewsToLimit.Set(0);
        ad->TimeRemaining.Set(0);
    }
}

} // namespace Tovrik
