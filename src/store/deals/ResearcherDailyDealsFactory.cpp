/*
 * Builds researcher card deals in two steps. BuildDeal settles the currency, the stack size and
 * the researcher, and ValidateDailyDeal then works out the price and the usable share from the
 * researcher's rarity and progress. The second step needs the Id set by the first, and it can be
 * repeated on a stored deal when costs or progress have changed.
 */
#include "store/deals/ResearcherDailyDealsFactory.h"

#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/GachaModels.h"
#include "model/rewards/ResearcherModel.h"
#include "platform/store/CatalogStoreItem.h"
#include "rewards/researchers/ResearcherService.h"

namespace Tovrik {

ResearcherDailyDealsFactory::ResearcherDailyDealsFactory(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<ResearcherService> researchers,
    std::shared_ptr<CardStoreStackSizeCollection> stackSizes, std::shared_ptr<CardStoreCostCollection> costs,
    std::shared_ptr<CardToScienceConversionModel> cardToScience)
    : gameModel(std::move(gameModel)), researchers(std::move(researchers)), stackSizes(std::move(stackSizes)),
      costs(std::move(costs)), cardToScience(std::move(cardToScience))
{}

int ResearcherDailyDealsFactory::StackSize(Rarity rarity, const std::string& currency) const
{
    const int count = stackSizes->Get(gameModel->Rank.Value()->Rank)->SizeForRarity(rarity);
    const float factor =
        currency == DealModel::AD_WATCH_CURRENCY ? costs->Get(rarity)->AdWatchStackModifier : 1;
    // A modifier of 0.5 turns a stack of 5 into 2, and a stack of 1 into 0, which is raised to 1
    // so that no deal is empty.
    return std::max(FloorToInt(factor * static_cast<float>(count)), 1);
}

std::shared_ptr<DealModel> ResearcherDailyDealsFactory::BuildDeal(Rarity rarity,
                                                                  const std::vector<std::string>& excludedIds,
                                                                  const std::string& currency)
{
    auto deal = std::make_shared<DealModel>();
    deal->Currency = currency;
    deal->Quantity = deal->CappedQuantity = StackSize(rarity, currency);
    auto researcher = researchers->GetRankUnlockedResearcherFromRarity(rarity, excludedIds, false);
    // The wider second search runs only when the first finds no one, and its result is marked as
    // sold at once.
    if (!researcher) {
        researcher = researchers->GetRankUnlockedResearcherFromRarity(rarity, excludedIds, true);
        deal->Purchased.Set(true);
    }
    if (!researcher)
        return nullptr;
    deal->Id = researcher->Id;
    return deal;
}

void ResearcherDailyDealsFactory::ValidateDailyDeal(DealModel& deal)
{
    const ResearcherModel& researcher = *gameModel->ResearcherCollection->Get(deal.Id);
    // With 10 cards dealt, 4 usable and 5 science a card, the cap is 4 and the other 6 are worth
    // 30 science.
    if (const int usable = researchers->CardsToMaxLevel(researcher); usable < deal.Quantity) {
        deal.CappedQuantity = usable;
        deal.OverCountScienceGain =
            static_cast<double>(cardToScience->ValueForRarity(researcher.Rarity)) * (deal.Quantity - usable);
    }

    const CardStoreCost& cost = *costs->Get(researcher.Rarity);
    // Stays zero for an ad deal, whose total is then zero too.
    float unitPrice = 0;
    if (deal.Currency == CurrencyCodes::SCIENCE)
        unitPrice = static_cast<float>(cost.ScienceCost);
    else if (deal.Currency == CurrencyCodes::GOLD)
        unitPrice = cost.GoldCost;
    // The whole stack is charged, not the capped part, and rounded up once at the end: 5 cards at
    // 0.25 gold make 1.25, so 2.
    deal.TotalCost = CeilToInt(unitPrice * static_cast<float>(deal.Quantity));
}

} // namespace Tovrik
