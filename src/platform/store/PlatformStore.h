/*
 * Declares the store that joins catalogue and store listing into sellable items and reports
 * purchases as streams. The accessors hand out references to live members or streams over the
 * private subjects, so callers watch the store's state rather than a snapshot. The private methods
 * fill that state in order: extensions are chosen at construction, and the item list and map grow
 * once a login has led to the join.
 */
#pragma once

#include "platform/store/IPlatformStore.h"

namespace Tovrik {

class QelLogger;

/// Waits for the sign-in and for the catalogue, then sells through the best extension for real money and
/// the best one for the game's own currencies. There is one for each run of the game's container.
class PlatformStore final : public IPlatformStore {
public:
    PlatformStore(std::shared_ptr<IPlayFabWrapper> playFab, std::shared_ptr<IPlatformAccount> account,
                  std::vector<std::shared_ptr<IPlatformStoreExtension>> available);

    const std::shared_ptr<IPlayFabWrapper>& PlayFab() const override { return playFab; }
    const std::shared_ptr<IPlatformAccount>& Account() const override { return account; }
    const ReactiveProperty<bool>& IsInitialized() const override { return isInitialized; }
    const CatalogStoreItems& CatalogStore() const override { return catalogStore; }
    const std::map<std::string, CatalogStoreItemPtr>& StoreMap() const override { return storeMap; }

    // Gives the catalogue once and completes. The subject replays, so a caller that subscribes
    // after loading still gets it.
    Observable<CatalogStoreItems> Ready() const override { return ready.First(); }
    Observable<PurchaseEvent> OnPurchaseStart() const override { return onPurchaseStart; }
    Observable<PurchaseEvent> OnPurchaseSuccess() const override { return onPurchaseSuccess; }
    Observable<PurchaseEvent> OnPurchaseFail() const override { return onPurchaseFail; }
    // Unlike `OnPurchaseSuccess`, which is live, this also replays the successes from before the
    // subscription.
    Observable<PurchaseEvent> OnPurchaseSuccessHistory() const override { return onPurchaseSuccessHistory; }
    Observable<std::exception_ptr> OnInitializationError() const override { return onInitializationError; }

    Tovrik::Lifetime& Lifetime() override { return disposables; }
    const Subject<std::vector<CatalogItem>>& CatalogHook() const override { return catalogHook; }
    const Subject<std::vector<StoreItem>>& StoreHook() const override { return storeHook; }

    void Purchase(const std::string& itemId, const std::string& currencyCode, PurchaseCallback onSuccess = {},
                  PurchaseCallback onError = {}) override;
    // `item` must not be null, and its answer is matched by pointer: a copy with the same id would
    // not match events that carry the original.
    void Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                  PurchaseCallback onSuccess = {}, PurchaseCallback onError = {}) override;

    // Ends the subscriptions gathered in `disposables`; it does not complete the subjects.
    void Dispose() { disposables.Dispose(); }

private:
    void ChooseExtensions(const std::vector<std::shared_ptr<IPlatformStoreExtension>>& available);
    void OnLogin(const LoginResult& login);
    Observable<Unit> OnEachExtension(Callback<Observable<Unit>(IPlatformStoreExtension&)> step) const;
    void ProcessCatalogAndStore(const std::vector<CatalogItem>& catalog, const std::vector<StoreItem>& store);

    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<IPlatformAccount> account;
    // Either slot stays null when no available extension fits it, so each use has to check.
    std::shared_ptr<IPlatformStoreExtension> virtualCurrency;
    std::shared_ptr<IPlatformStoreExtension> realMoney;
    CatalogStoreItems catalogStore;
    std::map<std::string, CatalogStoreItemPtr> storeMap;
    QelLogger& logger;

    ReactiveProperty<bool> isInitialized;
    ReplaySubject<CatalogStoreItems> ready;
    Subject<PurchaseEvent> onPurchaseStart;
    Subject<PurchaseEvent> onPurchaseSuccess;
    Subject<PurchaseEvent> onPurchaseFail;
    // The explicit size keeps every success for replay, however many there are.
    ReplaySubject<PurchaseEvent> onPurchaseSuccessHistory{SIZE_MAX};
    ReplaySubject<std::exception_ptr> onInitializationError;
    ReplaySubject<std::vector<CatalogItem>> catalogHook;
    ReplaySubject<std::vector<StoreItem>> storeHook;
    // Declared last and so destroyed first, while the subjects and extensions above still exist.
    Tovrik::Lifetime disposables;
};

} // namespace Tovrik
