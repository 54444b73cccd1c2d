#pragma once

#include "model/rewards/RewardCommands.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;
class FreeGachaService;
class GachaService;
class GameModel;
class INavigationService;
class ISaveService;
class Sprite;

/// The state of the store's free-capsule tile, and the claim that it leads to.
class StoreFreeGachaViewModel {
public:
    StoreFreeGachaViewModel(std::shared_ptr<GameModel> gameModel, std::shared_ptr<GachaService> gachaService,
                            std::shared_ptr<FreeGachaService> freeGachaService,
                            std::shared_ptr<BalanceModel> balance,
                            std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantHandler,
                            std::shared_ptr<INavigationService> navigationService,
                            std::shared_ptr<ISaveService> saveService);

    /// The countdown, or a word for a full stock.
    ReactiveProperty<std::string> StateString;
    /// Empty when the balance gives no capsule away.
    ReactiveProperty<std::string> IconId;

    const ReactiveProperty<int>& AvailableFreeGacha() const;
    Observable<bool> Ready() const;
    /// The pass is active and this is an event game.
    Observable<bool> SupremePassActivate() const;

    void WireData();
    void UpdateStateString();
    /// Opens the claim card, whether or not a capsule is waiting.
    void ShowFreeGachaDetails(const std::string& name, std::shared_ptr<Sprite> sprite);

private:
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<GachaService> gachaService;
    std::shared_ptr<FreeGachaService> freeGachaService;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantHandler;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<ISaveService> saveService;
    Subscription countdown;
    Lifetime lifetime;
};

} // namespace Tovrik
