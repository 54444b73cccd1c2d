#pragma once

#include "store/deals/DailyDealsService.h"

namespace Tovrik {

class ResearcherService;
struct CardToScienceConversionModel;

/// Deals stacks of researcher cards, sized by the player's rank and priced by rarity. When every candidate is
/// at the top level, the deal is built as already sold.
class ResearcherDailyDealsFactory final : public IDailyDealFactory {
public:
    ResearcherDailyDealsFactory(std::shared_ptr<GameModel> gameModel,
                                std::shared_ptr<ResearcherService> researchers,
                                std::shared_ptr<CardStoreStackSizeCollection> stackSizes,
                                std::shared_ptr<CardStoreCostCollection> costs,
                                std::shared_ptr<CardToScienceConversionModel> cardToScience);

    std::shared_ptr<DealModel> BuildDeal(Rarity rarity, const std::vector<std::string>& excludedIds,
                                         const std::string& currency) override;
    void ValidateDailyDeal(DealModel& deal) override;

private:
    int StackSize(Rarity rarity, const std::string& currency) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ResearcherService> researchers;
    std::shared_ptr<CardStoreStackSizeCollection> stackSizes;
    std::shared_ptr<CardStoreCostCollection> costs;
    std::shared_ptr<CardToScienceConversionModel> cardToScience;
};

} // namespace Tovrik
