/*
 * Backs the claim card with two variants, one that claims a free capsule and one that buys a
 * capsule. Both answer a confirmation through ClaimAndCheckClosed. The free one claims and lets
 * the card close at once, while the purchase may hand over to a help dialog, whose callbacks later
 * report through the `closed` and `cancelled` subjects.
 */
#include "rewards/capsules/ClaimGachaViewModels.h"

namespace Tovrik {

ClaimGachaModel::ClaimGachaModel(std::string displayName, std::shared_ptr<Sprite> sprite,
                                 const GachaResourceAndCardData& contents)
    : DisplayName(std::move(displayName)), ScienceMin(contents.ScienceMin), ScienceMax(contents.ScienceMax),
      TotalCards(contents.TotalCards), TrophyMin(contents.TrophyMin), TrophyMax(contents.TrophyMax),
      GachaSprite(std::move(sprite)), DropRates(contents.CardDropRates)
{}

ClaimFreeGachaViewModel::ClaimFreeGachaViewModel(Tovrik::ClaimGachaModel model, Observable<bool> isClaimReady,
                                                 Observable<std::string> timerText,
                                                 Callback<void()> onFreeGachaClaimed)
    : IClaimGachaViewModel(std::move(model)), IsClaimReady(std::move(isClaimReady)),
      TimerText(std::move(timerText)), onFreeGachaClaimed(std::move(onFreeGachaClaimed))
{}

bool ClaimFreeGachaViewModel::ClaimAndCheckClosed()
{
    onFreeGachaClaimed();
    return true;
}

PurchaseGachaViewModel::PurchaseGachaViewModel(
    Tovrik::ClaimGachaModel model, std::uint32_t price, std::string currency,
    std::shared_ptr<ICommandHandler<ShowStoreCommand>> showStoreHandler,
    std::shared_ptr<ICommandHandler<ShowInsufficientCurrencyCommand>> helpHandler, bool insufficientCurrency,
    bool isSoftCurrency, Callback<void()> purchaseItem)
    : IClaimGachaViewModel(std::move(model)), Price(price), Currency(std::move(currency)),
      showStoreHandler(std::move(showStoreHandler)), helpHandler(std::move(helpHandler)),
      insufficientCurrency(insufficientCurrency), isSoftCurrency(isSoftCurrency),
      purchaseItem(std::move(purchaseItem))
{}

bool PurchaseGachaViewModel::ClaimAndCheckClosed()
{
    // Whether the player is short was settled when the view model was made, so a balance that
    // changes afterwards is not noticed here.
    if (!insufficientCurrency) {
        purchaseItem();
        return true;
    }

    ShowInsufficientCurrencyCommand help{.Currency = Currency, .Cost = static_cast<double>(Price)};
    // The callbacks capture copies of the shared pointers instead of `this`, so they still work if
    // the view model is gone.
    help.ShowStoreHandler = [closed = closed, showStore = showStoreHandler](TargetHeaders section) {
        closed->OnNext();
        showStore->Handle({section});
    };
    // Cancelling does not signal `closed`.
    help.CancelledHandler = [cancelled = cancelled] { cancelled->OnNext(); };
    // Only with soft currency can the help finish the purchase; otherwise this handler stays
    // unset.
    if (isSoftCurrency) {
        help.PurchaseCompleteHandler = [closed = closed, purchase = purchaseItem] {
            closed->OnNext();
            purchase();
        };
    }
    helpHandler->Handle(help);
    // The card has to stay open, since the outcome is known only when one of the callbacks runs.
    return false;
}

} // namespace Tovrik
