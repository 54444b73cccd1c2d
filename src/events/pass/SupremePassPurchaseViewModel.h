#pragma once

#include "model/events/SupremePass.h"
#include "runtime/Callback.h"

#include <vector>

namespace Tovrik {

class BalanceModel;
class GameModel;
class ISupremePassService;

/// What the offer of the season pass says: its perks, its price and how long the season still runs.
class SupremePassPurchaseViewModel {
public:
    static constexpr const char* HEADER_DEFAULT_TOKEN = "supremePass.header.default";
    static constexpr const char* TIMER_DEFAULT_TOKEN = "supremePass.timer.default";

    SupremePassPurchaseViewModel(std::shared_ptr<ISupremePassService> service,
                                 std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance);

    void Wire();
    void Purchase(Callback<void()> onComplete);
    void Dispose() { lifetime.Dispose(); }

    ReactiveProperty<ESupremePassPurchaseState> PurchaseState;
    ReactiveProperty<std::string> Title;
    ReactiveProperty<std::string> Timer;
    ReactiveProperty<std::string> Price;
    /// The store has told its price.
    ReactiveProperty<bool> ItemAvailable;
    std::vector<std::string> PerkList;

private:
    void OnPurchaseState(ESupremePassPurchaseState state);
    void UpdateTimer();

    std::shared_ptr<ISupremePassService> service;
    std::shared_ptr<GameModel> gameModel;
    std::string timerFormat;
    Lifetime lifetime;
};

} // namespace Tovrik
