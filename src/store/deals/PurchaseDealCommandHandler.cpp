/*
 * Takes a tapped deal through to its grant. Handle sends a deal the player can pay for to the
 * confirmation modal, and otherwise to the offer of help. From the modal it goes straight to
 * Purchase, or through an ad first. All routes end in Purchase, which checks the deal again before
 * it takes the payment. The inProgress flag is shared by these steps and makes Handle ignore
 * further commands while it is set.
 */
#include "store/deals/PurchaseDealCommandHandler.h"

#include "core/NumberFormat.h"
#include "core/extensions/TaskExtensions.h"
#include "model/GameModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/DailyDeals.h"
#include "model/store/StoreCommands.h"
#include "model/store/StoreEvents.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/ads/IAds.h"
#include "platform/store/CatalogStoreItem.h"
#include "runtime/MessageBroker.h"
#include "store/catalogue/views/StoreConfirmationView.h"
#include "ui/navigation/AdDialogs.h"

namespace Tovrik {
namespace {

// Returns a reference, so that subtracting from it changes the player's own balance.
ResourceOnHandQuantity& Purse(const GameModel& game, const DealModel& deal)
{
    return *game.Resources->At(Resources::GetByCurrency(deal.Currency));
}

} // namespace

PurchaseDealCommandHandler::PurchaseDealCommandHandler(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<IAds> ads,
    std::shared_ptr<INavigationService> navigation,
    Lazy<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficientCurrency,
    Lazy<ICommandHandler<ShowStoreCommand>> showStore,
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate)
    : gameModel(std::move(gameModel)), ads(std::move(ads)), navigation(std::move(navigation)),
      showInsufficientCurrency(std::move(showInsufficientCurrency)), showStore(std::move(showStore)),
      grantAndCelebrate(std::move(grantAndCelebrate))
{}

void PurchaseDealCommandHandler::Handle(const PurchaseDealCommand& cmd)
{
    if (inProgress || cmd.DealModel->Purchased.Value())
        return;
    CanAfford(*cmd.DealModel) ? Confirm(cmd.DealModel) : OfferHelp(cmd.DealModel);
}

bool PurchaseDealCommandHandler::CanAfford(const DealModel& deal) const
{
    // The ad test comes first, so the purse is not looked up for a deal that is paid for by
    // watching.
    return deal.IsAdWatch() || deal.TotalCost <= Purse(*gameModel, deal).Value();
}

void PurchaseDealCommandHandler::OfferHelp(const Deal& deal)
{
    ShowInsufficientCurrencyCommand help;
    help.Currency = deal->Currency;
    help.Cost = deal->TotalCost;
    help.ShowStoreHandler = lifetime.Guard([this](TargetHeaders section) { showStore->Handle({section}); });
    // Science can be topped up on the spot, so the sale goes on when that purchase completes. For
    // gold the player is sent to the store and no sale is left waiting.
    if (deal->Currency == CurrencyCodes::SCIENCE)
        help.PurchaseCompleteHandler = lifetime.Guard([this, deal] { Purchase(deal); });
    showInsufficientCurrency->Handle(help);
}

void PurchaseDealCommandHandler::Confirm(const Deal& deal)
{
    navigation->CreateModal<StoreConfirmationView>().IfOpened([&](StoreConfirmationView& modal) {
        // Set only if the modal opened, so a failed opening does not lock the handler. It comes
        // before Wire, which may close the modal and report a cancellation itself.
        inProgress = true;
        // The modal shows the capped count, whereas Purchase grants and charges for the full
        // Quantity.
        modal.Wire({.Reward = RewardModel(RewardType::Researcher, deal->Id, deal->CappedQuantity),
                    .PriceText = CurrencyString(deal->TotalCost),
                    .CurrencyCode = deal->Currency,
                    .OnConfirm =
                        lifetime.Guard([this, deal] { deal->IsAdWatch() ? WatchAd(deal) : Purchase(deal); }),
                    .OnCancelled = lifetime.Guard([this] { inProgress = false; })});
    });
}

void PurchaseDealCommandHandler::WatchAd(const Deal& deal)
{
    FireAndForget(WatchAdAsync(deal), lifetime, QelLogger::GetLogger<PurchaseDealCommandHandler>());
}

// The deal is taken by value, so the coroutine owns a share of it. A reference could dangle once
// the coroutine is suspended.
Task<> PurchaseDealCommandHandler::WatchAdAsync(Deal deal)
{
    const auto data = std::make_shared<AdRequestData>();
    data->Reward = deal->Id;
    data->Context = EnumName(deal->Type);
    data->Origin = "DailyDeals";
    const AdRequest request{
        gameModel->BalanceType == BalanceType::Evergreen ? "DailyDealsAds" : "LTEDailyDealsAds", data};
    const std::function<Task<ShowResult>()> watch = [this, request] {
        return ads->ShowRewardedAdAsync(request);
    };

    // Set again here because a retry arrives with the flag already cleared. It is cleared after
    // the ad, so turning down a follow-up dialog leaves nothing to undo, and Purchase sets it
    // anew.
    inProgress = true;
    const ShowResult result = co_await AdDialogs::WhileBusy(*navigation, watch);
    inProgress = false;
    QelLogger::GetLogger<PurchaseDealCommandHandler>().Debug("WatchAd Result: [{0}]", EnumName(result));
    if (result == ShowResult::Finished)
        Purchase(deal);
    else if (result == ShowResult::NoAdsAvailable)
        AdDialogs::GrantWithoutAd(*navigation, lifetime.Guard([this, deal] { Purchase(deal); }));
    else
        AdDialogs::AskToRetry(*navigation, lifetime.Guard([this, deal] { WatchAd(deal); }));
}

void PurchaseDealCommandHandler::Purchase(const Deal& deal)
{
    // Modals have come and gone since the first look at the purse.
    inProgress = !deal->Purchased.Value() && CanAfford(*deal);
    if (!inProgress)
        return;
    // Marked as sold before the balance changes or the cards are granted, so a repeated call to
    // Purchase stops at the check above.
    deal->Purchased.Set(true);
    if (!deal->IsAdWatch())
        Purse(*gameModel, *deal).Subtract(deal->TotalCost);

    GrantAndCelebrateRewardsCommand grant;
    grant.Rewards = {{RewardModel(RewardType::Researcher, deal->Id, deal->Quantity)}};
    grant.InitialAnimationDelay = true;
    grant.CelebrationsCompleteHandler = lifetime.Guard([this] { inProgress = false; });
    grantAndCelebrate->Handle(grant);
    MessageBroker::Default()->Publish(ResearcherDailyDealPurchaseEvent{
        gameModel->ResearcherCollection->Get(deal->Id), deal->TotalCost, deal->Quantity,
        deal->Currency == CurrencyCodes::GOLD, deal->IsAdWatch()});
}

} // namespace Tovrik
