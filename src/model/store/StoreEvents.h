#pragma once

#include <memory>
#include <string>

namespace Tovrik {

struct CatalogStoreItem;
class DailyDealsCollection;
class ResearcherModel;
class StoreItemData;

/// A purchase's contents have been granted and saved.
struct StoreItemPurchaseSuccessEvent {
    std::shared_ptr<StoreItemData> Item;
};

struct OfferActivatedEvent {
    std::shared_ptr<CatalogStoreItem> Item;
    bool IsLastChance = false;
};

struct DailyDealsSetEvent {
    std::shared_ptr<DailyDealsCollection> Collection;
};

struct ResearcherDailyDealPurchaseEvent {
    std::shared_ptr<ResearcherModel> Researcher;
    int Price = 0;
    int Quantity = 0;
    bool IsHardCurrency = false;
    bool IsAdWatch = false;
};

/// What the player did on being told that they are short of a currency.
struct InsufficientCurrencyPurchaseEvent {
    enum class ModalAction { Closed, CustomCurrencyPack, CurrencyPack, ShowStore };

    ModalAction Action = ModalAction::Closed;
    std::string Currency;
};

} // namespace Tovrik
