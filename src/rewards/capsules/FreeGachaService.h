#pragma once

#include "runtime/Subscription.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class GameModel;
class TimerService;

/// Adds a free capsule at a fixed interval of game time, until the stock is full. A full stock freezes the
/// countdown. It counts from the moment it is made, so it has to exist before offline time is replayed.
class FreeGachaService {
public:
    FreeGachaService(std::shared_ptr<TimerService> timerService, std::shared_ptr<BalanceModel> balance,
                     std::shared_ptr<GameModel> gameModel);

    /// The season pass raises the limit.
    bool IsMaxFreeGacha() const;

    void Dispose() { timer.Dispose(); }

private:
    void Refill(float elapsedSeconds);

    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<GameModel> gameModel;
    Subscription timer;
};

} // namespace Tovrik
