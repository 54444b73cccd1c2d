#pragma once

#include "platform/Platforms.h"
#include "platform/store/CatalogStoreItem.h"
#include "runtime/Subject.h"

namespace Tovrik {

class IPlatformAccount;
class IPlatformStore;
class IPlayFabWrapper;
struct LoginResult;

enum class CurrencyType { None, Real, Virtual, All };

/// The error message of a purchase that the player has called off.
inline constexpr const char* USER_CANCELLED_PURCHASE = "UserCancelled";

/// Takes the payment for one kind of currency.
class IPlatformStoreExtension : public IPlatform {
public:
    virtual Tovrik::CurrencyType CurrencyType() const = 0;

    /// These two answer once, when they are done.
    virtual Observable<Unit> OnLogin(IPlatformStore& platformStore, const LoginResult& loginResult) = 0;
    virtual Observable<Unit> ProcessCatalog(const CatalogStoreItems& catalogStore) = 0;

    /// Answers through one of the two streams, perhaps before it returns.
    virtual void Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode) = 0;

    /// It has processed the catalogue.
    ReactiveProperty<bool> IsInitialized;
    Subject<PurchaseEvent> PurchaseSuccess;
    Subject<PurchaseEvent> PurchaseFail;
};

using PurchaseCallback = Callback<void(const PurchaseEvent&)>;

/// The one way to pay for an item. It joins the catalogue that it is given into items for sale, and hands
/// each purchase to the extension for its currency. Granting what was bought is up to its listeners.
class IPlatformStore {
public:
    virtual ~IPlatformStore() = default;

    virtual const std::shared_ptr<IPlayFabWrapper>& PlayFab() const = 0;
    virtual const std::shared_ptr<IPlatformAccount>& Account() const = 0;

    /// Whether real money can be spent and its prices are known. It turns true just before `Ready`.
    virtual const ReactiveProperty<bool>& IsInitialized() const = 0;
    /// In the order of the store list. Both are empty until the catalogue has come.
    virtual const CatalogStoreItems& CatalogStore() const = 0;
    virtual const std::map<std::string, CatalogStoreItemPtr>& StoreMap() const = 0;

    /// Emits once, when the player is signed in and the catalogue is joined; at once if that has happened.
    virtual Observable<CatalogStoreItems> Ready() const = 0;
    virtual Observable<PurchaseEvent> OnPurchaseStart() const = 0;
    virtual Observable<PurchaseEvent> OnPurchaseSuccess() const = 0;
    virtual Observable<PurchaseEvent> OnPurchaseFail() const = 0;
    /// Begins with every success so far.
    virtual Observable<PurchaseEvent> OnPurchaseSuccessHistory() const = 0;
    virtual Observable<std::exception_ptr> OnInitializationError() const = 0;

    /// Ends with the store, for work that waits for it and has no other owner.
    virtual Tovrik::Lifetime& Lifetime() = 0;

    /// Only the first list of each counts.
    virtual const Subject<std::vector<CatalogItem>>& CatalogHook() const = 0;
    virtual const Subject<std::vector<StoreItem>>& StoreHook() const = 0;

    /// The callbacks run after the listeners of the streams, perhaps much later: pass those that use `this`
    /// through `Lifetime::Guard`.
    virtual void Purchase(const std::string& itemId, const std::string& currencyCode,
                          PurchaseCallback onSuccess = {}, PurchaseCallback onError = {}) = 0;
    virtual void Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                          PurchaseCallback onSuccess = {}, PurchaseCallback onError = {}) = 0;
};

} // namespace Tovrik
