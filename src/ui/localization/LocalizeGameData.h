#pragma once

#include "core/ICommandHandler.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IPlatformStore;
class LocalizationService;

/// Rewrites the names and descriptions that the game's records carry, and the units of countdowns, in the
/// current language.
struct LocalizeGameDataCommand {
    std::shared_ptr<Tovrik::LocalizationService> LocalizationService;
    std::shared_ptr<Tovrik::BalanceModel> BalanceModel;
    std::shared_ptr<Tovrik::GameModel> GameModel;
    /// Its catalogue is rewritten once it is ready. It may be null.
    std::shared_ptr<IPlatformStore> PlatformStore;
};

class LocalizeGameDataCommandHandler final : public ICommandHandler<LocalizeGameDataCommand> {
public:
    void Handle(const LocalizeGameDataCommand& command) override;
};

} // namespace Tovrik
