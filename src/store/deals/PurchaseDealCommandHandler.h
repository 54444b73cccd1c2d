/*
 * Declares the handler that sells a daily deal, for gold, for science or for a watched ad, and the
 * state it keeps between a tap and the end of the celebration.
 */
#pragma once

#include "model/rewards/RewardCommands.h"
#include "model/store/DealCommands.h"
#include "runtime/Container.h"
#include "runtime/Task.h"

namespace Tovrik {

class GameModel;
class IAds;
class INavigationService;
struct ShowInsufficientCurrencyCommand;
struct ShowStoreCommand;

/// Sells one deal at a time: it ignores other commands from the tap until the purchase is given up or its
/// celebration is over.
class PurchaseDealCommandHandler final : public ICommandHandler<PurchaseDealCommand> {
public:
    PurchaseDealCommandHandler(
        std::shared_ptr<GameModel> gameModel, std::shared_ptr<IAds> ads,
        std::shared_ptr<INavigationService> navigation,
        Lazy<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficientCurrency,
        Lazy<ICommandHandler<ShowStoreCommand>> showStore,
        std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate);

    void Handle(const PurchaseDealCommand& cmd) override;
    // Ends the lifetime that guards the callbacks given to modals and other handlers, which may
    // outlive this one.
    void Dispose() { lifetime.Dispose(); }

private:
    using Deal = std::shared_ptr<DealModel>;

    bool CanAfford(const DealModel& deal) const;
    // Offers a way to get the missing currency. Only a shortage of science leads back to Purchase.
    void OfferHelp(const Deal& deal);
    void Confirm(const Deal& deal);
    void WatchAd(const Deal& deal);
    Task<> WatchAdAsync(Deal deal);
    // Checks the sale and the balance itself, so callers may come here after any delay.
    void Purchase(const Deal& deal);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<IAds> ads;
    std::shared_ptr<INavigationService> navigation;
    Lazy<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficientCurrency;
    Lazy<ICommandHandler<ShowStoreCommand>> showStore;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate;
    bool inProgress = false;
    Lifetime lifetime;
};

} // namespace Tovrik
