/*
 * Carries one offer at a time from the modal to the player's purse. Init stores the offer and
 * binds its live values, and Purchase then uses up the free replacement, spends gold, or hands
 * over to the shortage dialog. Init has to come first, because Purchase relies on the currency,
 * analytics texts and success action it stored.
 */
#include "events/specops/SpecOpsPurchaseViewModel.h"

#include "core/logging/QelLogger.h"
#include "model/GameModel.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/events/LiveEvents.h"
#include "model/events/SupremePass.h"
#include "model/store/StoreCommands.h"
#include "runtime/MessageBroker.h"
#include "ui/localization/LocalizationService.h"

#include <fmt/core.h>

namespace Tovrik {

SpecOpsPurchaseViewModel::SpecOpsPurchaseViewModel(
    std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficient,
    std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStore)
    : gameModel(std::move(gameModel)), showInsufficient(std::move(showInsufficient)),
      showStore(std::move(showStore))
{}

void SpecOpsPurchaseViewModel::Init(const CreateSpecOpsPurchaseModalCommand& offer,
                                    std::shared_ptr<Sprite> currencyIcon)
{
    // Dropping the bindings of the previous offer keeps them from writing into this one. The two
    // flags are reset by hand because each is bound for one purchase type only: a free replacement
    // left over from a Replace offer would otherwise make a FastForward free.
    lifetime.Clear();
    ForceClose.Set(false);
    FreeRefreshAvailable.Set(false);
    Header = Translate(offer.Header);
    Body = Translate(offer.Body);
    CurrencyIcon = std::move(currencyIcon);
    currency = offer.Currency;
    onSuccess = offer.OnSuccessAction;
    offer.Cost.BindTo(Cost).AddTo(lifetime);

    const SupremePassDataModel& pass = *gameModel->SupremePassModel;
    pass.PurchaseState
        .Select([](ESupremePassPurchaseState state) { return state == ESupremePassPurchaseState::Active; })
        .BindTo(SupremePassActive)
        .AddTo(lifetime);

    ShouldDisplayFreeRefreshTimer = offer.PurchaseType == PurchaseType::Replace;
    if (offer.PurchaseType == PurchaseType::Replace) {
        // The id is padded to three digits: 7 gives "S007" and the element name "Replace/S007",
        // while 1234 stays "S1234".
        summary = fmt::format("S{:03}", offer.SpecOpsId);
        NavElementName = "Replace/" + summary;
        context = REPLACE_OPERATION_ID;
        pass.HasFreeSpecOpsReRoll.BindTo(FreeRefreshAvailable).AddTo(lifetime);
        pass.FreeRerollRefreshTimeRemaining.BindTo(FreeRefreshTimeRemaining).AddTo(lifetime);
    } else {
        summary.clear();
        NavElementName = "FastForward";
        context = FAST_FORWARD_ID;
        // The wait can end while this offer is open, so only FastForward listens for Unlocked; a
        // Replace offer leaves ForceClose at the false set above.
        MessageBroker::Default()
            ->Receive<SpecOpsEvent>()
            .Select([](const SpecOpsEvent& event) {
                return event.EventType == SpecOpsEvent::EEventType::Unlocked;
            })
            .BindTo(ForceClose)
            .AddTo(lifetime);
    }
}

// The free replacement is tried first, without a look at price or balance. Both it and a paid
// purchase end in the two callbacks below, whereas a shortage or an unknown gold code returns
// before them with nothing spent.
void SpecOpsPurchaseViewModel::Purchase(const Callback<void()>& onComplete,
                                        const Callback<void()>& onCancelled)
{
    if (FreeRefreshAvailable.Value()) {
        // The free use is published under its own id with price 0, so it can be told from a paid
        // one. Clearing the model's flag also reaches FreeRefreshAvailable through the binding
        // made in Init.
        MessageBroker::Default()->Publish(
            GameplayPurchaseEvent{currency, 0, REPLACE_OPERATION_FREE_ID, summary});
        gameModel->SupremePassModel->HasFreeSpecOpsReRoll.Set(false);
    } else {
        const auto gold = Resources::GetByCurrency(GOLD_CODE);
        if (gold == Resources::None())
            return QelLogger::GetLogger<SpecOpsPurchaseViewModel>().Error("Invalid currency id:[{0}]",
                                                                          GOLD_CODE);
        ResourceOnHandQuantity& onHand = *gameModel->Resources->At(gold);
        // Cost is bound to a live source, so it is read once and the check, the subtraction and
        // the event share one number. With 20 gold a price of 20 is paid and leaves 0, while 21
        // goes to OfferMoreGold.
        const double price = Cost.Value();
        if (onHand.Value() < price)
            return OfferMoreGold(onComplete, onCancelled);
        onHand.Subtract(price);
        MessageBroker::Default()->Publish(GameplayPurchaseEvent{currency, price, context, summary});
    }
    onComplete();
    onSuccess();
}

void SpecOpsPurchaseViewModel::OfferMoreGold(const Callback<void()>& onComplete,
                                             const Callback<void()>& onCancelled) const
{
    // Holds copies of the callback and the store handler, not references or `this`, so it stays
    // valid after this method has returned. Going to the store does not run the success action;
    // the player has to purchase again.
    const auto goToStore = [onComplete, store = showStore](TargetHeaders header) {
        onComplete();
        store->Handle({header});
    };
    showInsufficient->Handle({.Currency = currency,
                              .Cost = static_cast<double>(Cost.Value()),
                              .ShowStoreHandler = goToStore,
                              .CancelledHandler = onCancelled});
}

} // namespace Tovrik
