/*
 * Two ways to pay with the game's own currencies: one takes the price from the resources on hand
 * and reports before the call returns, the other asks the backend and reports when it answers.
 * Both answer through PurchaseSuccess or PurchaseFail and leave the granting to whoever listens.
 */
#include "store/catalogue/VirtualCurrencyStores.h"

#include "model/GameModel.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "runtime/Rounding.h"

namespace Tovrik {

Observable<Unit> VirtualCurrencyStore::ProcessCatalog(const CatalogStoreItems&)
{
    IsInitialized.Set(true);
    return Observable<Unit>::Return({});
}

void InternalVirtualCurrencyStore::Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode)
{
    const auto fail = [&](PlayFabErrorCode code, std::string message) {
        PurchaseFail.OnNext({item, currencyCode, PlayFabError{code, std::move(message)}});
    };
    const auto resource = Resources::GetByCurrency(currencyCode);
    if (resource == Resources::None())
        return fail(PlayFabErrorCode::InvalidCurrencyCode,
                    "Unable to find currency code [" + currencyCode + "]");

    ResourceOnHandQuantity& onHand = *gameModel->Resources->At(resource);
    const double price = item->PriceIn(currencyCode);
    // An equal amount is enough: 50 on hand pays a price of 50 and leaves 0. Both checks come
    // before the subtraction, so a refused purchase costs nothing.
    if (onHand.Value() < price)
        return fail(PlayFabErrorCode::InsufficientFunds, "Player does not have enough funds");

    // Whoever fails while watching the amount must not cost the player what they have paid for.
    Guarded([&] { onHand.Subtract(price); });
    PurchaseSuccess.OnNext({item, currencyCode});
}

void PlayFabVirtualCurrency::Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode)
{
    // The callbacks copy the item and the currency code, because the references may be gone when
    // the backend answers.
    playFab->PurchaseItem(item->ItemId, item->CatalogItem.CatalogVersion, currencyCode,
                          Saturate<int>(item->PriceIn(currencyCode)),
                          lifetime.Guard([=, this](const PurchaseItemResult&) {
                              PurchaseSuccess.OnNext({item, currencyCode});
                          }),
                          lifetime.Guard([=, this](const PlayFabError& error) {
                              PurchaseFail.OnNext({item, currencyCode, error});
                          }));
}

} // namespace Tovrik
