/*
 * Declares the section's view, which shows the countdown, and its view model, which owns one
 * ResearcherDealItemViewModel for each card it fills. SetView starts the flow; Clear empties the
 * section between two sets of deals, and Dispose also stops the countdown.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "store/deals/views/DealStoreItemView.h"
#include "store/views/ItemSections.h"

#include <list>

namespace Tovrik {

class DailyDealsCollection;
class GameModel;
struct PurchaseDealCommand;

/// The store's section of daily deals, with the time until they renew.
class DailyDealsSectionView final : public ItemSectionViewBase {
public:
    Tovrik::ItemClass::EnumVal ItemClass() const override { return Tovrik::ItemClass::EnumVal::None; }
    void UpdateTimeRemaining(TimeSpan time);

private:
    Ref<Label> txt_Timer{this, "txt_Timer"};
};

/// Gives each deal a card, and starts over whenever the deals renew.
class DailyDealsSectionViewModel final : public ItemSectionViewModelBase {
public:
    DailyDealsSectionViewModel(std::shared_ptr<GameModel> gameModel,
                               std::shared_ptr<INavigationService> navigation,
                               std::shared_ptr<ICommandHandler<PurchaseDealCommand>> purchaseDeal);

    void SetView(const Handle<ItemSectionViewBase>& sectionView) override;
    Handle<IStoreItemView> AddStoreItem(const StoreItemModelPtr& item) override;
    void Clear() override;
    void Dispose() override;

private:
    void OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode) override;
    void OnDailyDealsUpdated(const DailyDealsCollection& deals);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<ICommandHandler<PurchaseDealCommand>> purchaseDeal;
    // A list, because the elements hand out callbacks that capture their own address. It builds
    // them in place and does not move them when more are added, as a growing vector would.
    std::list<ResearcherDealItemViewModel> researcherDealViewModels;
    // Kept apart from the view's other subscriptions, since each new collection replaces it.
    Subscription timer;
};

} // namespace Tovrik
