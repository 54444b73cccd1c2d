#pragma once

#include "model/rewards/RewardCommands.h"
#include "runtime/Container.h"
#include "store/catalogue/IStoreItemService.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IAbTestingService;
class INavigationService;
class ISaveService;
class StoreItemData;
struct ConsumePlayFabInventoryAndGrantRewardsCommand;
struct ShowStoreCommand;

/// Filters the joined catalogue for this player and completes every purchase that the platform store
/// reports: it grants the contents, saves, and publishes `StoreItemPurchaseSuccessEvent`. What was bought
/// for real money is fetched from the player's inventory on the backend.
class StoreItemService final : public IStoreItemService {
public:
    static constexpr const char* STORE_OPENED_FLAG = "FTUE_StoreOpened";

    /// Whether the tutorial has come as far as the store. Buttons that lead there go by it.
    static inline bool StoreUnlocked = false;

    StoreItemService(std::shared_ptr<IPlatformStore> platformStore, std::shared_ptr<GameModel> gameModel,
                     std::shared_ptr<BalanceModel> balance, std::shared_ptr<IAbTestingService> abTesting,
                     std::shared_ptr<ISaveService> saveService,
                     std::shared_ptr<INavigationService> navigation,
                     Lazy<IGrantAndCelebrateRewardsHandler> grantHandler,
                     Lazy<ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand>> consumeHandler,
                     Lazy<ICommandHandler<ShowStoreCommand>> showStoreHandler);

    Observable<Unit> PurchaseProcessFailed() const override { return purchaseProcessFailed; }
    Observable<CatalogStoreItems> StoreUpdated() const override { return storeUpdated; }
    const std::shared_ptr<IPlatformStore>& PlatformStore() const override { return platformStore; }
    const CatalogStoreItems& Catalog() const override { return catalog; }

    RewardModel GetRewardModelForStoreItem(const std::string& itemId) const override;
    void GrantRewardForItemId(const std::string& itemId) override;
    void Init() override;
    CatalogStoreItemPtr GetCatalogStoreItem(const std::string& itemId) const override;
    void PurchaseStoreItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                           const StorePurchaseOptions& options) override;
    void PurchaseItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                      Callback<void()> onInsufficientCurrency, Callback<void()> onSuccess) override;

    bool CanAffordItem(const CatalogStoreItem& item, const std::string& currencyCode) const;
    /// These two warn of an id that is not in the balance, and answer with nothing.
    std::string GetStoreItemInternalId(const std::string& itemId) const;
    std::shared_ptr<StoreItemData> GetStoreItemDataFromId(const std::string& itemId) const;
    std::shared_ptr<StoreItemData> TryGetStoreItemDataFromId(const std::string& itemId) const;

    void Dispose() { lifetime.Dispose(); }

private:
    void WatchStoreUnlocked();
    void GetStoreCompleted(const CatalogStoreItems& joined);
    void FilterOutLegacyItems();
    void ShowTimeHacksToTutorial();
    void Buy(const CatalogStoreItemPtr& item, const std::string& currencyCode, PurchaseCallback onDelivered);
    void OnPurchaseCompletedSuccessfully(const PurchaseEvent& purchase);
    void FetchFromInventory(const std::string& itemId);
    void Grant(const RewardModel& reward);
    void FinalizePurchase(const std::string& itemId);

    std::shared_ptr<IPlatformStore> platformStore;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<IAbTestingService> abTesting;
    std::shared_ptr<ISaveService> saveService;
    std::shared_ptr<INavigationService> navigation;
    Lazy<IGrantAndCelebrateRewardsHandler> grantHandler;
    Lazy<ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand>> consumeHandler;
    Lazy<ICommandHandler<ShowStoreCommand>> showStoreHandler;

    CatalogStoreItems catalog;
    ReplaySubject<CatalogStoreItems> storeUpdated{SIZE_MAX};
    Subject<> purchaseProcessFailed;
    /// The items on their way from the backend, each with what its buyer does once it is here.
    std::map<std::string, Callback<void()>> deliveries;
    Lifetime lifetime;
};

} // namespace Tovrik
