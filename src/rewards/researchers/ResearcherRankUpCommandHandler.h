#pragma once

#include "core/ICommandHandler.h"
#include "model/rewards/ResearcherCommands.h"

namespace Tovrik {

class BalanceModel;
class GameModel;

/// Trades a card and science for a level. The researcher's new power applies before `Handle` returns.
class ResearcherRankUpCommandHandler final : public ICommandHandler<ResearcherRankUpCommand> {
public:
    ResearcherRankUpCommandHandler(std::shared_ptr<GameModel> gameModel,
                                   std::shared_ptr<BalanceModel> balanceModel)
        : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel))
    {}

    void Handle(const ResearcherRankUpCommand& command) override;

private:
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
};

} // namespace Tovrik
