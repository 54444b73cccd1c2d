#pragma once

#include "runtime/Callback.h"

#include <memory>
#include <string>

namespace Tovrik {

struct CatalogStoreItem;
struct DealModel;

/// What a card of the store shows: an item of the catalogue, or a daily deal.
struct StoreItemModel {
    explicit StoreItemModel(std::shared_ptr<Tovrik::CatalogStoreItem> item);
    explicit StoreItemModel(std::shared_ptr<Tovrik::DealModel> deal);

    std::string Id;
    bool IsCatalogBased = false;
    std::shared_ptr<Tovrik::DealModel> DealModel;
    std::shared_ptr<Tovrik::CatalogStoreItem> CatalogStoreItem;

    std::string ToString() const { return "StoreItemModel Id=[" + Id + "]"; }
};

using StoreItemModelPtr = std::shared_ptr<StoreItemModel>;
using StoreItemClickHandler = Callback<void(const StoreItemModelPtr&, const std::string& currencyCode)>;

} // namespace Tovrik
