#pragma once

#include "core/ICommandHandler.h"
#include "data/save/SaveBuffer.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class GameModel;

/// Restores the operations, the type weights, the event's chain and the refill countdown from a save.
struct SetupGameModelSpecOpsDataCommand {
    GameSave SaveGameModel;
    std::shared_ptr<Tovrik::BalanceModel> BalanceModel;
    std::shared_ptr<Tovrik::GameModel> GameModel;
};

/// An operation whose task or reward has left the balance is dropped.
class SetupGameModelSpecOpsDataCommandHandler final
    : public ICommandHandler<SetupGameModelSpecOpsDataCommand> {
public:
    void Handle(const SetupGameModelSpecOpsDataCommand& cmd) override;
};

} // namespace Tovrik
