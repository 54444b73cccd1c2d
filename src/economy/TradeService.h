#pragma once

#include "core/ICommandHandler.h"
#include "runtime/Subscription.h"

#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;
class GameModel;
class ResourceOnHandMap;
class TradeCollection;
struct TradeCommand;

/// Keeps the primary generator's owned count at 1 plus the rewards of all trades, whatever else has
/// changed it.
class TradeService {
public:
    void WireData(std::shared_ptr<TradeCollection> trades, std::shared_ptr<ResourceOnHandMap> onHand,
                  const BalanceModel& balance);
    void UpdateTradeBonus();
    void Dispose() { lifetime.Dispose(); }

private:
    std::shared_ptr<TradeCollection> tradeCollection;
    std::shared_ptr<ResourceOnHandMap> resourceOnHandMap;
    std::string primaryGeneratorId;
    Lifetime lifetime;
};

class TradeCommandHandler final : public ICommandHandler<TradeCommand> {
public:
    explicit TradeCommandHandler(std::shared_ptr<GameModel> gameModel) : gameModel(std::move(gameModel)) {}

    void Handle(const TradeCommand& cmd) override;

private:
    std::shared_ptr<GameModel> gameModel;
};

} // namespace Tovrik
