/*
 * Carries out a level-up: looks up the price of the next level by rarity, checks it, then takes
 * the science and the cards and announces the upgrade. A refused command changes nothing and
 * publishes no event.
 */
#include "rewards/researchers/ResearcherRankUpCommandHandler.h"

#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

void ResearcherRankUpCommandHandler::Handle(const ResearcherRankUpCommand& command)
{
    ResearcherModel& researcher = *command.ResearcherModel;
    const ResearcherRankCostModel& costs = *balanceModel->ResearcherRankCosts->Get(researcher.Rarity);
    ResourceOnHandQuantity& science = *gameModel->Resources->ById(balanceModel->MiscBalance.SoftCurrencyId);
    const int rank = researcher.Level.Value() + 1;
    const int cards = costs.QuantityCost(rank);
    const double cost = costs.ScienceCost(rank);
    if (rank > costs.MaxRank() || researcher.Quantity.Value() < cards || science.Value() < cost)
        return;

    science.Subtract(cost);
    // Level goes before Quantity because ResearcherService recounts the badge on Quantity but not
    // on Level, and that count must find the new level.
    researcher.Level.Set(static_cast<std::uint8_t>(rank));
    researcher.Quantity.Set(researcher.Quantity.Value() - cards);
    MessageBroker::Default()->Publish(ResearcherUpgradedEvent{command.ResearcherModel, cost});
}

} // namespace Tovrik
