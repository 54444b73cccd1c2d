/*
 * Decides what a click on a store item does in each section, and where bundles are inserted.
 * Bundles and capsules go to command handlers, while gold, science and time hacks go through the
 * StoreController. The bundle section keeps its own ordered list of items beside the base class,
 * and the two have to change together for insertion indices to stay right.
 */
#include "store/views/CatalogSections.h"

#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "platform/store/CatalogStoreItem.h"
#include "store/catalogue/StoreController.h"
#include "store/offers/IStoreOfferService.h"
#include "store/views/StoreCards.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

std::optional<EOfferType> BundlesSectionViewModel::OfferTypeOf(const StoreItemModel& item) const
{
    const auto offer = std::ranges::find(offers->CurrentOffers(), item.Id, &OfferModel::ItemId);
    return offer == offers->CurrentOffers().end() ? std::nullopt : std::optional((*offer)->OfferType);
}

// Also records the item in addedStoreItems, so call it exactly once per item added. With types 1
// and 3 listed, a new 2 gets index 1, while a new 3 finds nothing later and gets -1, the end.
int BundlesSectionViewModel::GetInsertionIndex(const StoreItemModelPtr& item)
{
    const std::optional<EOfferType> type = OfferTypeOf(*item);
    // The strict comparison puts an item after those of its own type. An item without an offer
    // goes last; without the check on type, an empty optional would sort before every real one.
    const auto later = std::ranges::find_if(
        addedStoreItems, [&](const StoreItemModelPtr& other) { return type && OfferTypeOf(*other) > type; });
    // Worked out before the insertion, which invalidates the iterator.
    const int index = later == addedStoreItems.end() ? -1 : static_cast<int>(later - addedStoreItems.begin());
    addedStoreItems.insert(later, item);
    return index;
}

void BundlesSectionViewModel::RemoveStoreItem(const StoreItemModelPtr& item)
{
    ItemSectionViewModelBase::RemoveStoreItem(item);
    std::erase(addedStoreItems, item);
}

void BundlesSectionViewModel::OnItemClicked(const StoreItemModelPtr& item, const std::string&)
{
    purchaseHandler->Handle({item->CatalogStoreItem});
}

void GachaSectionViewModel::OnItemClicked(const StoreItemModelPtr& item, const std::string&)
{
    // The icon is taken from the card on display, so the view must still hold one for this item.
    infoHandler->Handle(
        {item->CatalogStoreItem, view->GetStoreItemViewById(item->Id).As<StoreItemView>()->IconSprite()});
}

void GoldSectionViewModel::OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode)
{
    controller->PurchaseItem(item->CatalogStoreItem, currencyCode);
}

void ScienceSectionViewModel::SetView(const Handle<ItemSectionViewBase>& sectionView)
{
    GoldSectionViewModel::SetView(sectionView);
    if (balance->IsEvergreen)
        sectionView.As<ScienceSectionView>()->HideSectionViewText();
}

const std::string& TimeHacksSectionViewModel::ResourceIdOf(const StoreItemModel& item) const
{
    return balance->StoreItemDataCollection->Get(item.Id)->InternalId();
}

Handle<IStoreItemView> TimeHacksSectionViewModel::AddStoreItem(const StoreItemModelPtr& item)
{
    const auto card = ItemSectionViewModelBase::AddStoreItem(item).As<StoreTimeHackView>();
    if (card) {
        card->SetIcon(ResourceIdOf(*item));
        // The subscription ends with the card rather than the section, so a removed card gets no
        // more updates.
        gameModel->Resources->ById(ResourceIdOf(*item))
            ->Subscribe([card](double stored) { card->UpdateView(stored); })
            .AddTo(card->Lifetime());
    }
    return card;
}

void TimeHacksSectionViewModel::OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode)
{
    const auto resource = Resources::Get(ResourceIdOf(*item));
    const auto& stored = gameModel->Resources->At(resource);
    // Decided at the time of the click, not when the card was added. A stock of 1 is used with the
    // singular name, 2 with the plural, and 0 leads to a purchase.
    if (stored->Value() > 0)
        controller->ConsumeItem(stored, item->Id, item->CatalogStoreItem->CatalogItem.Description,
                                TranslateFormat("store.confirmation.timehack.description.use",
                                                stored->Value(),
                                                stored->Value() > 1 ? resource->Plural : resource->Singular));
    else
        controller->PurchaseItem(item->CatalogStoreItem, currencyCode,
                                 Translate("store.confirmation.timehack.description.purchase"));
}

} // namespace Tovrik
