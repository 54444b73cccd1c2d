#pragma once

#include "model/rewards/RewardModel.h"
#include "platform/store/IPlatformStore.h"

namespace Tovrik {

/// The steps of a purchase that its screen takes part in. Any may be left out.
struct StorePurchaseOptions {
    Callback<void()> OnInsufficientCurrency;
    /// With it, a price in the game's currencies is confirmed first, unless the item is a capsule: call
    /// `purchase` when the player agrees.
    Callback<void(const RewardModel& reward, int price, const std::string& currency,
                  Callback<void()> purchase)>
        OnRequestConfirmation;
    /// After the contents have been granted and saved.
    Callback<void(const PurchaseEvent&, const RewardModel&)> OnPurchaseSuccess;
    /// Stands in for the headline reward, for an item that is not in the balance.
    std::optional<RewardModel> CustomReward;
};

/// Says what the store offers this player, and grants the contents of whatever is bought.
class IStoreItemService {
public:
    virtual ~IStoreItemService() = default;

    /// Something was paid for and could not be fetched from the backend. It comes at the next start.
    virtual Observable<Unit> PurchaseProcessFailed() const = 0;
    /// Begins with every catalogue so far; there is one a start.
    virtual Observable<CatalogStoreItems> StoreUpdated() const = 0;
    virtual const std::shared_ptr<IPlatformStore>& PlatformStore() const = 0;
    virtual const CatalogStoreItems& Catalog() const = 0;

    /// The item's headline reward. Throws `std::invalid_argument` for an id that is not in the balance.
    virtual RewardModel GetRewardModelForStoreItem(const std::string& itemId) const = 0;
    /// Grants the contents without a purchase.
    virtual void GrantRewardForItemId(const std::string& itemId) = 0;

    virtual void Init() = 0;

    /// Null when it is not in the catalogue.
    virtual CatalogStoreItemPtr GetCatalogStoreItem(const std::string& itemId) const = 0;

    /// Failures reach no callback; they travel on `IPlatformStore::OnPurchaseFail`.
    virtual void PurchaseStoreItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                                   const StorePurchaseOptions& options) = 0;
    virtual void PurchaseItem(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                              Callback<void()> onInsufficientCurrency, Callback<void()> onSuccess) = 0;
};

} // namespace Tovrik
