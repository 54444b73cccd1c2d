#pragma once

#include "model/rewards/RewardModel.h"
#include "runtime/Callback.h"

#include <memory>
#include <string>

namespace Tovrik {

class Sprite;
class StoreItemDataCollection;
struct CatalogStoreItem;

/// The sections of the store window. Their names are the ids of their headers.
enum class TargetHeaders { None, Featured, Capsules, Gold, Science, TimeHacks };
EnumTable<TargetHeaders> EnumNames(TargetHeaders);

struct ShowStoreCommand {
    TargetHeaders JumpToHeader = TargetHeaders::None;
};

/// Helps a player who cannot pay a price in gold or science.
struct ShowInsufficientCurrencyCommand {
    /// A currency code.
    std::string Currency;
    double Cost = 0;
    Callback<void(TargetHeaders)> ShowStoreHandler;
    /// These two may be left out.
    Callback<void()> PurchaseCompleteHandler;
    Callback<void()> CancelledHandler;
};

/// Celebrates a currency or a time warp on the open store window.
struct CelebrateStorePurchaseCommand {
    std::string ItemId;
    Tovrik::RewardModel RewardModel;
    /// Called as the swirl begins, or at once when there will be none. It may be left out.
    Callback<void()> StartTimeHackAnimationCallback;
};

/// Shows what a capsule holds, over the button that buys it.
struct ShowInfoAndPurchaseGachaCommand {
    std::shared_ptr<Tovrik::CatalogStoreItem> CatalogStoreItem;
    std::shared_ptr<Sprite> ItemSprite;
};

/// Announces a waiting offer, as soon as the main screen is clear.
struct ShowSpecialOfferCommand {};

/// Ignored while another bundle is being bought.
struct PurchaseBundleCommand {
    std::shared_ptr<Tovrik::CatalogStoreItem> CatalogStoreItem;
    /// Not called for a purchase that fails. It may be left out.
    Callback<void()> OnHandleComplete;
};

/// Builds the catalogue from the balance and hands it to the platform store.
struct InitializePlatformStoreCommand {
    std::shared_ptr<Tovrik::StoreItemDataCollection> StoreItemDataCollection;
};

} // namespace Tovrik
