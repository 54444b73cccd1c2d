/*
 * Fills the confirmation modal for one request and turns the player's way out into at most one
 * answer to the caller. Wire drops the former request, stores the new callbacks, then shows the
 * price and the reward and connects the buttons. Confirming goes through OnPurchase, which gives
 * up the cancel callback before it closes the modal. Closing and destruction both go through
 * Cancel, which empties the callback as it calls it, so the two together still report once.
 */
#include "store/catalogue/views/StoreConfirmationView.h"

#include "core/NumberFormat.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/DailyDeals.h"
#include "model/store/StoreEvents.h"
#include "platform/store/CatalogStoreItem.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/ResourceColorUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void StoreConfirmationView::Wire(const StoreConfirmation& confirmation)
{
    // The open modal is handed out again, and whoever asked first has then lost it.
    Cancel();
    // The modal may still hold what an earlier request put there. A leftover subscription to
    // renewed deals, for one, would close a modal that now shows something else.
    rewardContainer->DestroyChildren();
    txt_TimeHackCount->SetActive(false);
    dealsRenewed.Dispose();
    // Both callbacks are stored before the reward is shown, because a reward of another type
    // closes the modal at once and that has to reach the new caller as a cancellation.
    onConfirm = confirmation.OnConfirm;
    onCancelled = confirmation.OnCancelled;

    ShowPrice(confirmation.CurrencyCode, confirmation.PriceText);
    if (!ShowReward(confirmation))
        return CloseModal();
    WireButtonHandlers([this] { OnPurchase(); });
    SetConfirmButtonTheme(confirmation.CurrencyCode);
}

bool StoreConfirmationView::ShowReward(const StoreConfirmation& confirmation)
{
    // The meaning of RewardId depends on the type: an experiment's id, a researcher's id or a
    // currency code. False means that no row or card was added.
    const RewardModel& reward = confirmation.Reward;
    if (reward.Reward == RewardType::Experiment)
        ShowTimeHack(confirmation);
    else if (reward.Reward == RewardType::Researcher)
        ShowResearcher(confirmation);
    else if (reward.Reward == RewardType::VirtualCurrency)
        AddCurrencyRow(Resources::GetByCurrency(reward.RewardId)->Id, confirmation.IconId,
                       CurrencyString(reward.Value), confirmation.ItemName);
    else
        return false;
    return true;
}

void StoreConfirmationView::ShowTimeHack(const StoreConfirmation& confirmation)
{
    // The experiment's IconKey serves twice, as the key of the resource that counts the stored
    // warps and as the id of the icon.
    const std::string iconKey = gameModel->ExperimentCollection->Get(confirmation.Reward.RewardId)->IconKey;
    const auto resource = Resources::Get(iconKey);
    // The count was hidden by Wire and comes back only when the player holds some. The text gets
    // both the raw number and its formatted form.
    if (const double held = gameModel->Resources->At(resource)->Value(); held > 0) {
        txt_TimeHackCount->SetActive(true);
        txt_TimeHackCount->SetText(TranslateFormat(TIME_WARP_COUNT_TOKEN, held, resource->ToString(held)));
    }
    AddCurrencyRow(resource->Id, iconKey, confirmation.Reward.Name(), confirmation.ItemDescription);
}

void StoreConfirmationView::ShowResearcher(const StoreConfirmation& confirmation)
{
    // A deal paid for by watching an ad shows a mystery card without a count. A bought one shows
    // the detailed card and how many copies it brings.
    const bool forAd = confirmation.CurrencyCode == DealModel::AD_WATCH_CURRENCY;
    ResearcherRewardCardView& face =
        RewardCardView::CreateInstance(rewardContainer)
            ->ShowResearcher(gameModel->ResearcherCollection->Get(confirmation.Reward.RewardId), false,
                             forAd ? ResearcherCardState::MysteryTall
                                   : ResearcherCardState::CollectedDetailedNoRankUp);
    face.HideIsNew();
    // The reward's value is brought into the range of int, so a huge one is clamped instead of
    // overflowing.
    if (!forAd)
        face.ShowDupeCount(Saturate<int>(confirmation.Reward.Value));
    // AddCurrencyRow sets the same property to false. Both must write it, as the container
    // outlives a single request.
    rewardContainer->SetProperty("showsCard", true);
    // A new set of deals replaces the one this offer came from, so the modal closes and the caller
    // is told that it was cancelled.
    dealsRenewed = MessageBroker::Default()->Receive<DailyDealsSetEvent>().Subscribe(
        Lifetime().Guard([this] { CloseModal(); }));
}

void StoreConfirmationView::AddCurrencyRow(const std::string& resourceId, const std::string& iconId,
                                           const std::string& name, const std::string& description)
{
    rewardContainer->SetProperty("showsCard", false);
    Template::Require(PurchaseCurrencyItemView::TEMPLATE_PATH)
        .Instantiate<PurchaseCurrencyItemView>(rewardContainer)
        ->WireData(ResourceColorUtils::GetTriColorForResourceId(resourceId), iconService->GetIcon(iconId),
                   name, description, ResourceColorUtils::GetThemedTextColorForResourceId(resourceId, false));
}

void StoreConfirmationView::ShowPrice(const std::string& currency, const std::string& priceText)
{
    // Gold and science share one layout with an icon. Ads and time hacks have headers of their own
    // and no icon.
    const bool isGold = currency == CurrencyCodes::GOLD;
    const bool hasIcon = isGold || currency == CurrencyCodes::SCIENCE;
    img_HeaderIcon->SetActive(hasIcon);

    std::string confirmText;
    if (hasIcon) {
        ShowHeader(isGold ? TovrikColors::HardCurrencyTriColor : TovrikColors::SoftCurrencyTriColor,
                   "store.confirm.title", isGold ? "spend.timegems" : "spend.xp.confirm");
        img_HeaderIcon->SetSprite(iconService->GetIcon(Resources::GetByCurrency(currency)));
        RichTextThemeExtensions::SetColorsFromTheme(
            *txt_Header, isGold ? TovrikColors::HardCurrencyTextWhite : TovrikColors::SoftCurrencyTextWhite);
        confirmText = Translate("confirm");
    } else if (currency == DealModel::AD_WATCH_CURRENCY) {
        ShowHeader(TovrikColors::SoftCurrencyTriColor, "store.confirm.freehero.title", HERO_SUB_HEADER);
        confirmText = Translate("propagandaitem.btn_watchads.txt_watch");
    } else if (currency == CurrencyCodes::TIME_HACK) {
        ShowHeader(TovrikColors::SoftCurrencyTriColor, "store.confirmation.timehack.warp.usage",
                   "store.confirmation.timehack.info");
        confirmText = Translate("timehack.use.stored.warp");
    }
    // This view is bound to the same btn_Confirm object as the button that the base class blocks
    // and colours.
    currencyButtonView->WireData(currency, priceText, confirmText);
}

void StoreConfirmationView::ShowHeader(const TriColorPtr& banner, const char* headerToken,
                                       const char* subHeaderToken)
{
    PaintTriColor(img_Banner, banner);
    txt_Header->SetText(Translate(headerToken));
    txt_SubHeader->SetText(Translate(subHeaderToken));
}

void StoreConfirmationView::OnPurchase()
{
    // Blocks the button again, so that a quick second tap cannot confirm twice while the modal
    // closes.
    BlockConfirmationTimed();
    // This has to come before the close. Otherwise CloseModal or OnDestroy would report a
    // confirmed purchase as cancelled.
    onCancelled = {};
    CloseWith(onConfirm ? std::function<void()>(onConfirm) : nullptr);
}

void StoreConfirmationView::CloseModal()
{
    // The caller hears of the cancellation after the base class has handled the close. Once a
    // purchase is confirmed there is nothing left to report.
    PurchaseConfirmationModal::CloseModal();
    Cancel();
}

void StoreConfirmationView::OnDestroy()
{
    // Covers a modal that is destroyed without CloseModal, so the caller does not wait for an
    // answer forever.
    Cancel();
}

void StoreConfirmationView::Cancel()
{
    // The field is emptied before the call, so a callback that leads back here finds nothing to
    // call.
    if (const Callback<void()> cancelled = std::exchange(onCancelled, {}))
        cancelled();
}

} // namespace Tovrik
