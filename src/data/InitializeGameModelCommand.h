#pragma once

#include "core/ICommandHandler.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class GameModel;

struct InitializeGameModelCommand {
    /// The active balance, just processed.
    std::shared_ptr<BalanceModel> Balance;
};

/// Makes the active game a new game of its balance, ready for a save to be applied. Industries,
/// generators and ranks are shared with the balance; ads, boosts, missions, researchers and trades are
/// copied. Errors reach the caller.
class InitializeGameModelCommandHandler final : public ICommandHandler<InitializeGameModelCommand> {
public:
    explicit InitializeGameModelCommandHandler(std::shared_ptr<GameModel> gameModel)
        : gameModel(std::move(gameModel))
    {}

    void Handle(const InitializeGameModelCommand& cmd) override;

private:
    std::shared_ptr<GameModel> gameModel;
};

} // namespace Tovrik
