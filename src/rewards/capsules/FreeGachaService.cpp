/*
 * Refills the stock of free capsules from the standard timer. Each tick passes its elapsed seconds
 * to Refill, which keeps both the stock and the countdown in the game model.
 */
#include "rewards/capsules/FreeGachaService.h"

#include "core/TimerService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/SupremePass.h"
#include "model/rewards/GachaModels.h"

namespace Tovrik {

FreeGachaService::FreeGachaService(std::shared_ptr<TimerService> timerService,
                                   std::shared_ptr<BalanceModel> balance,
                                   std::shared_ptr<GameModel> gameModel)
    : balance(std::move(balance)), gameModel(std::move(gameModel))
{
    // Subscribed after the models are in place, as the callback uses them.
    timer = timerService->GetTimer(TimerService::Timer::Standard).Subscribe([this](TimeSpan elapsed) {
        Refill(static_cast<float>(elapsed.TotalSeconds()));
    });
}

bool FreeGachaService::IsMaxFreeGacha() const
{
    // Compares with >= because the stock can lie above the limit if the pass's extra capsules are
    // taken away.
    return gameModel->AvailableFreeGachaCapsules.Value() >=
           balance->FreeGachaData->MaxStackCount + gameModel->SupremePassModel->NumExtraFreeGachaCapsule;
}

void FreeGachaService::Refill(float elapsedSeconds)
{
    if (IsMaxFreeGacha())
        return;

    const double interval = balance->FreeGachaData->TimeBetweenGachas;
    double remaining = gameModel->NextFreeGachaTimeRemaining.Value() - elapsedSeconds;
    // One tick can span several intervals. With an interval of 100, 10 seconds left and 250
    // elapsed, remaining goes from -240 over -140 and -40 to 60, which adds three capsules.
    while (remaining <= 0) {
        gameModel->AvailableFreeGachaCapsules.Set(gameModel->AvailableFreeGachaCapsules.Value() + 1);
        if (IsMaxFreeGacha()) {
            // Time left over when the stock fills up is dropped, and the next countdown starts
            // from a whole interval.
            remaining = interval;
            break;
        }
        remaining += interval;
    }
    gameModel->NextFreeGachaTimeRemaining.Set(remaining);
}

} // namespace Tovrik
