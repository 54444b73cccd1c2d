/*
 * Turns trades into extra units of the primary generator. The command handler spends the resource,
 * raises the trade's level and publishes a `TradeEvent`; the service hears that event, or a change
 * in the researchers, and recomputes the owned count from all trades.
 */
#include "economy/TradeService.h"

#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/TradeModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

void TradeService::WireData(std::shared_ptr<TradeCollection> trades,
                            std::shared_ptr<ResourceOnHandMap> onHand, const BalanceModel& balance)
{
    tradeCollection = std::move(trades);
    resourceOnHandMap = std::move(onHand);
    primaryGeneratorId = balance.MiscBalance.PrimaryGeneratorId;

    MessageBroker& broker = *MessageBroker::Default();
    // Added researchers only matter here when they are new cards; upgrades arrive through their
    // own event.
    const auto newResearchers = broker.Receive<ResearchersAddedEvent>().Where(
        [](const ResearchersAddedEvent& event) { return event.ResearcherModel->IsNewCard; });
    WhenAny(newResearchers, broker.Receive<ResearcherUpgradedEvent>(), broker.Receive<TradeEvent>())
        .Subscribe([this] { UpdateTradeBonus(); })
        .AddTo(lifetime);
    UpdateTradeBonus();
}

void TradeService::UpdateTradeBonus()
{
    double bonus = 0;
    for (const auto& trade : *tradeCollection)
        bonus += trade->GetComradeRewardAtCurrentLevel();
    // Set from a fresh sum instead of added to, so repeated calls do not pile up. Rewards of 2 and
    // 5 give 8, and no trades give 1.
    resourceOnHandMap->ById(primaryGeneratorId)->Set(1 + bonus);
}

void TradeCommandHandler::Handle(const TradeCommand& cmd)
{
    TradeModel& trade = *cmd.TradeModel;
    ResourceOnHandQuantity& onHand = *gameModel->Resources->At(trade.Resource);
    double amount = onHand.Value();
    int bought = 0;
    // With 100 on hand and prices of 30, 40 and 50, a maximum trade buys two levels and leaves 30;
    // a single trade stops after the first and leaves 70.
    while (trade.CurrentLevel < trade.MaxLevel && (bought == 0 || cmd.MaximumTrades)) {
        const double price = trade.GetTradeCostAtUpgradeLevel(trade.CurrentLevel);
        // Written as a negation so that a NaN amount or price also ends the loop.
        if (!(amount >= price))
            break;
        amount -= price;
        ++trade.CurrentLevel;
        ++bought;
    }
    if (bought == 0)
        return;
    // The amount is written once, after all levels are bought, so observers see one change and
    // find the new level already in place.
    onHand.Set(amount);
    MessageBroker::Default()->Publish(TradeEvent{trade.Resource, trade.CurrentLevel, bought});
    if (cmd.OnTradeComplete)
        cmd.OnTradeComplete();
}

} // namespace Tovrik
