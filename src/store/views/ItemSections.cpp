/*
 * Turns store items into cards and takes them away again. The view model asks the view whether an
 * id already has a card, has one instantiated at its insertion index, then fills it with the item
 * and a click handler. The view owns the map from item id to card, and hides the section whenever
 * a removal leaves that map empty.
 */
#include "store/views/ItemSections.h"

#include "platform/store/CatalogStoreItem.h"

namespace Tovrik {

Handle<IStoreItemView> ItemSectionViewBase::AddStoreItemView(const std::string& itemId, int index)
{
    if (loadingSpinner)
        loadingSpinner->SetActive(false);
    SetActive(true);

    Handle<IStoreItemView> card = itemTemplate->Instantiate<IStoreItemView>(storeItemParent);
    card->Object().SetName(itemId);
    if (index >= 0)
        card->Object().SetSiblingIndex(index);
    childIdToView[itemId] = card;
    return card;
}

void ItemSectionViewBase::UpdateVisibility()
{
    if (childIdToView.empty())
        SetActive(false);
}

// At once, so that the places of the other cards are right for the next one that is inserted.
void ItemSectionViewBase::RemoveStoreItem(const std::string& itemId)
{
    // The entry leaves the map before its card is destroyed, so UpdateVisibility counts what is
    // left. An unknown id destroys nothing.
    if (const auto removed = childIdToView.extract(itemId); removed && removed.mapped())
        removed.mapped()->Object().DestroyNow();
    UpdateVisibility();
}

void ItemSectionViewBase::Clear()
{
    // Emptied first, so that nothing run by the destruction can find a dying card by its id.
    for (const auto& [id, card] : std::exchange(childIdToView, {}))
        if (card)
            card->Object().DestroyNow();
    UpdateVisibility();
}

Handle<IStoreItemView> ItemSectionViewBase::GetStoreItemViewById(const std::string& itemId) const
{
    const auto found = childIdToView.find(itemId);
    return found == childIdToView.end() ? nullptr : found->second;
}

Handle<IStoreItemView> ItemSectionViewModelBase::AddStoreItem(const StoreItemModelPtr& item)
{
    if (view->GetStoreItemViewById(item->Id))
        return {};
    Handle<IStoreItemView> card = view->AddStoreItemView(item->Id, GetInsertionIndex(item));
    card->Init(item, disposables.Guard([this](const StoreItemModelPtr& clicked, const std::string& currency) {
        OnItemClicked(clicked, currency);
    }));

    if (item->IsCatalogBased && !item->CatalogStoreItem->IsPermanent) {
        const CatalogStoreItem& entry = *item->CatalogStoreItem;
        // Whichever comes first, a purchase or IsActive being false, removes the card; First ends
        // the subscription there.
        entry.Purchased.Merge(entry.IsActive.Select(std::logical_not<bool>()))
            .First(std::identity())
            .Subscribe([this, item] { RemoveStoreItem(item); })
            .AddTo(disposables);
    }
    return card;
}

void ItemSectionViewModelBase::RemoveStoreItem(const StoreItemModelPtr& item)
{
    view->RemoveStoreItem(item->Id);
}

void ItemSectionViewModelBase::Clear()
{
    view->Clear();
}

} // namespace Tovrik
