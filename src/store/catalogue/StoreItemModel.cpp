/*
 * Builds the model of a store card from a catalogue item or a deal.
 */
#include "store/catalogue/StoreItemModel.h"

#include "model/store/DailyDeals.h"
#include "platform/store/CatalogStoreItem.h"

namespace Tovrik {

// `Id` is declared before the pointers, so it is read before the move.
StoreItemModel::StoreItemModel(std::shared_ptr<Tovrik::CatalogStoreItem> item)
    : Id(item->ItemId), IsCatalogBased(true), CatalogStoreItem(std::move(item))
{}

StoreItemModel::StoreItemModel(std::shared_ptr<Tovrik::DealModel> deal)
    : Id(deal->Id), DealModel(std::move(deal))
{}

} // namespace Tovrik
