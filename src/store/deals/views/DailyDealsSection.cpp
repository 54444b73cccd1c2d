/*
 * Turns the current set of daily deals into cards and keeps their countdown. SetView listens for
 * DailyDealsSetEvent, beginning with the collection already in the game model, and
 * OnDailyDealsUpdated rebuilds the section for each one it gets. A click on a card goes to the
 * purchase handler with the card's deal.
 */
#include "store/deals/views/DailyDealsSection.h"

#include "model/GameModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/DailyDeals.h"
#include "model/store/DealCommands.h"
#include "model/store/StoreEvents.h"
#include "runtime/MessageBroker.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void DailyDealsSectionView::UpdateTimeRemaining(TimeSpan time)
{
    // Added to an empty DateTime, the span reads as a time of day: 3725 seconds shows as 01:02:05.
    txt_Timer->SetText(TranslateFormat("dailydeals.timer", (DateTime() + time).ToString("HH:mm:ss")));
}

DailyDealsSectionViewModel::DailyDealsSectionViewModel(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<INavigationService> navigation,
    std::shared_ptr<ICommandHandler<PurchaseDealCommand>> purchaseDeal)
    : gameModel(std::move(gameModel)), navigation(std::move(navigation)),
      purchaseDeal(std::move(purchaseDeal))
{}

void DailyDealsSectionViewModel::SetView(const Handle<ItemSectionViewBase>& sectionView)
{
    // The base must have the view first, because StartWith delivers the current collection during
    // Subscribe and the handler uses the view at once.
    ItemSectionViewModelBase::SetView(sectionView);
    MessageBroker::Default()
        ->Receive<DailyDealsSetEvent>()
        .StartWith({gameModel->DailyDealsCollection})
        .Subscribe([this](const DailyDealsSetEvent& event) { OnDailyDealsUpdated(*event.Collection); })
        .AddTo(disposables);
}

void DailyDealsSectionViewModel::OnDailyDealsUpdated(const DailyDealsCollection& deals)
{
    Clear();
    // Flooring makes 59.9 and 59.2 both 59, so the label is set once for each whole second.
    timer = deals.TimeRemaining.Select(FloorToInt).DistinctUntilChanged().Subscribe([this](int seconds) {
        view.As<DailyDealsSectionView>()->UpdateTimeRemaining(TimeSpan::FromSeconds(seconds));
    });
    for (const auto& deal : deals)
        AddStoreItem(std::make_shared<StoreItemModel>(deal));
}

Handle<IStoreItemView> DailyDealsSectionViewModel::AddStoreItem(const StoreItemModelPtr& item)
{
    Handle<IStoreItemView> card = ItemSectionViewModelBase::AddStoreItem(item);
    // Without a card there is nothing to fill, so no view model is made for the deal.
    if (card)
        researcherDealViewModels.emplace_back(card.As<DealStoreItemView>(), item->DealModel,
                                              gameModel->ResearcherCollection->Get(item->Id), navigation);
    return card;
}

void DailyDealsSectionViewModel::OnItemClicked(const StoreItemModelPtr& item, const std::string&)
{
    purchaseDeal->Handle({item->DealModel});
}

void DailyDealsSectionViewModel::Clear()
{
    researcherDealViewModels.clear();
    ItemSectionViewModelBase::Clear();
}

void DailyDealsSectionViewModel::Dispose()
{
    timer.Dispose();
    researcherDealViewModels.clear();
    ItemSectionViewModelBase::Dispose();
}

} // namespace Tovrik
