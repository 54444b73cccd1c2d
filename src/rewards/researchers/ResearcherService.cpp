#include "rewards/researchers/ResearcherService.h"

#include "core/RandomExtensions.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

#include <algorithm>

namespace Tovrik {

ResearcherService::ResearcherService(std::shared_ptr<GameModel> gameModel,
                                     std::shared_ptr<BalanceModel> balanceModel)
    : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel))
{}

std::shared_ptr<ResearcherModel> ResearcherService::GetResearcherModelById(const std::string& id) const
{
    return gameModel->ResearcherCollection->TryGetValue(id);
}

int ResearcherService::CardsToMaxLevel(const ResearcherModel& researcher) const
{
    const ResearcherRankCostModel& costs = *balanceModel->ResearcherRankCosts->Get(researcher.Rarity);
    return std::max(
        costs.QuantityCost(researcher.Level.Value(), costs.MaxRank()) - researcher.Quantity.Value(), 0);
}

std::shared_ptr<ResearcherModel> ResearcherService::GetRankUnlockedResearcherFromRarity(
    Rarity rarity, const std::vector<std::string>& excludedIds, bool allowMaxed) const
{
    std::vector<std::shared_ptr<ResearcherModel>> candidates;
    for (const auto& researcher : *gameModel->ResearcherCollection)
        if (researcher->Rarity == rarity && researcher->PlayerRankUnlock <= gameModel->Rank.Value()->Rank &&
            std::ranges::count(excludedIds, researcher->Id) == 0 &&
            (allowMaxed || CardsToMaxLevel(*researcher) > 0))
            candidates.push_back(researcher);
    return candidates.empty() ? nullptr : RandomExtensions::Random(candidates);
}

void ResearcherService::AddResearcherQuantity(const std::shared_ptr<ResearcherModel>& researcher, int qty,
                                              int qtyWithoutMaxedAdjustment)
{
    if (qty > 0 && !researcher->IsOwned.Value()) {
        researcher->IsOwned.Set(true);
        researcher->IsNewCard = true;
    }
    researcher->Quantity.Set(SaturatingAdd(researcher->Quantity.Value(), qty));
    MessageBroker::Default()->Publish(ResearchersAddedEvent{researcher, qty, qtyWithoutMaxedAdjustment});
}

} // namespace Tovrik
