#pragma once

#include "core/ICommandHandler.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <string>

namespace Tovrik {

class GameModel;
class Sprite;
struct CreateSpecOpsPurchaseModalCommand;
struct ShowInsufficientCurrencyCommand;
struct ShowStoreCommand;

/// Sells the two shortcuts of operations for gold: replacing one, which the season pass makes free once a
/// day, and skipping the wait for the next.
class SpecOpsPurchaseViewModel {
public:
    enum class PurchaseType { FastForward, Replace };

    static constexpr const char* GOLD_CODE = "GO";
    static constexpr const char* REPLACE_OPERATION_ID = "replace_operation";
    static constexpr const char* REPLACE_OPERATION_FREE_ID = "replace_operation_free";
    static constexpr const char* FAST_FORWARD_ID = "fastforward_operation";

    SpecOpsPurchaseViewModel(
        std::shared_ptr<GameModel> gameModel,
        std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficient,
        std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStore);

    void Init(const CreateSpecOpsPurchaseModalCommand& offer, std::shared_ptr<Sprite> currencyIcon);
    /// `onComplete` comes before the offer's success action, or before the store opens for a player who is
    /// short of gold; `onCancelled` when that player declines the store.
    void Purchase(const Callback<void()>& onComplete, const Callback<void()>& onCancelled);

    std::string Header;
    std::string Body;
    std::string NavElementName;
    std::shared_ptr<Sprite> CurrencyIcon;
    ReactiveProperty<int> Cost;
    /// The wait that was to be skipped has ended by itself.
    ReactiveProperty<bool> ForceClose;
    ReactiveProperty<bool> SupremePassActive;
    ReactiveProperty<bool> FreeRefreshAvailable;
    /// Seconds.
    ReactiveProperty<double> FreeRefreshTimeRemaining;
    bool ShouldDisplayFreeRefreshTimer = false;

private:
    void OfferMoreGold(const Callback<void()>& onComplete, const Callback<void()>& onCancelled) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficient;
    std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStore;
    std::string currency;
    /// These two describe the spending to the analytics.
    std::string context;
    std::string summary;
    Callback<void()> onSuccess;
    Lifetime lifetime;
};

struct CreateSpecOpsPurchaseModalCommand {
    Callback<void()> OnSuccessAction;
    Observable<int> Cost;
    /// A currency code.
    std::string Currency;
    /// Tokens.
    std::string Header;
    std::string Body;
    SpecOpsPurchaseViewModel::PurchaseType PurchaseType = SpecOpsPurchaseViewModel::PurchaseType::FastForward;
    /// The task that is replaced.
    int SpecOpsId = 0;
};

} // namespace Tovrik
