/*
 * Draws a daily deal's card and moves it from its for-sale look to its purchased look.
 * DealStoreItemView switches the widgets, while ResearcherDealItemViewModel reads the deal and
 * researcher and decides what is shown. Init must come before a click, as the button's handler
 * uses the item and callback stored there. The view model sets price and button when constructed,
 * then follows the purchase and ownership until its lifetime ends.
 */
#include "store/deals/views/DealStoreItemView.h"

#include "core/NumberFormat.h"
#include "model/Translate.h"
#include "model/economy/ResourceModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/DailyDeals.h"
#include "platform/store/CatalogStoreItem.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void DealStoreItemView::Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick)
{
    if (model->IsCatalogBased)
        throw std::invalid_argument("DailyDealStoreItemView can only represent Deal based StoreItemModels");
    storeItem = model;
    clicked = std::move(onClick);
}

// Leaves one buy button active. A currency that is neither the ad one nor gold falls to the
// science button, so a new currency would appear there too.
void DealStoreItemView::ShowButtonForCurrency(const std::string& currency)
{
    const bool isAd = currency == DealModel::AD_WATCH_CURRENCY;
    const bool isGold = currency == CurrencyCodes::GOLD;
    go_Purchased->SetActive(false);
    btn_BuyForAdWatch->SetActive(isAd);
    btn_BuyForGold->SetActive(isGold);
    btn_BuyForScience->SetActive(!isAd && !isGold);

    const Handle<Button> button = isAd ? btn_BuyForAdWatch : isGold ? btn_BuyForGold : btn_BuyForScience;
    // The currency is captured by value, because the callback runs long after this call has
    // returned.
    buyClicks = button->Clicked().Subscribe([this, currency] { clicked(storeItem, currency); });
    RichTextThemeExtensions::SetColorsFromTheme(*txt_Cost, isAd     ? TovrikColors::GreenTextWhite
                                                           : isGold ? TovrikColors::HardCurrencyTextWhite
                                                                    : TovrikColors::SoftCurrencyTextWhite);
    // The ad currency is itself the icon's id. Any other must be known to Resources, as the result
    // is dereferenced.
    img_Currency->SetSprite(iconService->GetIcon(isAd ? currency : Resources::GetByCurrency(currency)->Id));
}

void DealStoreItemView::ShowPurchased()
{
    go_Purchased->SetActive(true);
    go_Cost->SetActive(false);
    btn_BuyForAdWatch->SetActive(false);
    btn_BuyForGold->SetActive(false);
    btn_BuyForScience->SetActive(false);
}

void DealStoreItemView::SetCost(const std::string& cost, bool isAd)
{
    // For an ad deal the cost passed in is ignored and a translated text takes its place.
    txt_Cost->SetText(isAd ? Translate("dailydeals.adwatch") : cost);
}

// The reward card is created inside the view's container, so `view` has to be declared before
// `card`: members are initialised in the order of declaration.
ResearcherDealItemViewModel::ResearcherDealItemViewModel(Handle<DealStoreItemView> dealView,
                                                         std::shared_ptr<DealModel> dealModel,
                                                         std::shared_ptr<ResearcherModel> dealt,
                                                         std::shared_ptr<INavigationService> navigation)
    : view(std::move(dealView)), deal(std::move(dealModel)), researcher(std::move(dealt)),
      navigation(std::move(navigation)), card(RewardCardView::CreateInstance(view->RewardContainer()))
{
    view->SetCost(CurrencyString(deal->TotalCost, true, CURRENCY_FORMAT), deal->IsAdWatch());
    view->ShowButtonForCurrency(deal->Currency);
    card->SetResearcherRewardClicked(
        lifetime.Guard([this](const std::shared_ptr<ResearcherModel>&) { ShowDetails(); }));
    // A deal that is already bought skips the sale face. Its purchased face comes from the
    // subscription below, which fires once, on the first true value.
    if (!deal->Purchased.Value())
        ShowForSale();
    deal->Purchased.First(std::identity()).Subscribe([this] { ShowPurchased(); }).AddTo(lifetime);
}

void ResearcherDealItemViewModel::ShowForSale()
{
    ResearcherRewardCardView& face = card->ShowResearcher(researcher, false);
    if (deal->IsAdWatch()) {
        face.SetState(ResearcherCardState::MysteryTall).HideIsNew().HideDupeCount().HideUnlockContainer();
        return;
    }
    // An unowned researcher is drawn as not found and new, an owned one as collected, both with
    // the deal's quantity. The second TakeUntil ends this at the purchase, so a later change of
    // ownership can't draw the sale face over the purchased one.
    researcher->IsOwned.TakeUntil(std::identity())
        .TakeUntil(deal->Purchased.Where(std::identity()))
        .Subscribe([this](bool owned) {
            ResearcherRewardCardView& shown = card->ResearcherFace();
            shown.SetState(owned ? ResearcherCardState::CollectedDetailedNoRankUp
                                 : ResearcherCardState::NotFoundDetailedTall);
            (owned ? shown.HideIsNew() : shown.ShowIsNew())
                .ShowDupeCount(deal->Quantity)
                .HideUnlockContainer();
        })
        .AddTo(lifetime);
}

void ResearcherDealItemViewModel::ShowPurchased()
{
    // The researcher is shown afresh because an ad deal had the mystery face until now, and a deal
    // bought earlier had none.
    card->ShowResearcher(researcher, false)
        .SetState(ResearcherCardState::CollectedDetailedNoRankUp)
        .HideDupeCount()
        .HideIsNew()
        .HideUnlockContainer();
    view->ShowPurchased();
}

void ResearcherDealItemViewModel::ShowDetails() const
{
    // Opening the details of an unwon ad deal would give away the researcher that the mystery face
    // hides.
    if (deal->IsAdWatch() && !deal->Purchased.Value())
        return;
    navigation->CreateModal<ResearcherDetailsModal>().IfOpened([this](ResearcherDetailsModal& modal) {
        modal.WireData(researcher, ResearcherDetailsModalMode::Actions);
    });
}

} // namespace Tovrik
