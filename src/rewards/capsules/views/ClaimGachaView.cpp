/*
 * Fills one confirmation card for either a free claim or a purchase. Each `Show` function sets the
 * shared details first and then subscribes to what its own view model reports. The confirm button
 * leads to `Claim`, which closes the card at once or leaves it open until the view model reports
 * the outcome. The subscriptions live in `wiring`, which ends with the card.
 */
#include "rewards/capsules/views/ClaimGachaView.h"

#include "model/economy/ResourceModel.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

constexpr const char* RESEARCHER_REWARD_FORMAT =
    "gachapurchaseconfirmation.content.panel.go_researchers.txt_reward";
constexpr const char* NEXT_FREE_CAPSULE_IN =
    "gachapurchaseconfirmation.content.panellayout.layoutignoreelements."
    "claimtimeremainingcontainer.txt_readytimelabel";

// Equal bounds give a single number: 5 and 5 become "5", while 3 and 7 become "3-7".
std::string RangeText(int min, int max)
{
    return min == max ? std::to_string(min) : Format("{0}-{1}", min, max);
}

} // namespace

void ClaimGachaView::ShowFreeClaimInfo(std::shared_ptr<ClaimFreeGachaViewModel> free)
{
    // The first call decides what the card shows; a later one is ignored, so handlers and
    // subscriptions are not wired twice.
    if (viewModel)
        return;
    SetSharedDetails(free);
    txt_SubHeader->SetText(Translate("claim.gacha.free"));
    go_Price->SetActive(false);

    free->TimerText
        .Subscribe([this](const std::string& time) {
            txt_TimeRemaining->SetText(TranslateFormat(NEXT_FREE_CAPSULE_IN, time));
        })
        .AddTo(wiring);
    // The button and the timer are opposites: while no capsule is ready, confirming is barred and
    // the remaining time shows.
    free->IsClaimReady
        .Subscribe([this](bool ready) {
            SetConfirmAllowed(ready);
            txt_TimeRemaining->SetActive(!ready);
        })
        .AddTo(wiring);
}

void ClaimGachaView::ShowPurchaseInfo(std::shared_ptr<PurchaseGachaViewModel> purchase)
{
    if (viewModel)
        return;
    SetSharedDetails(purchase);
    txt_SubHeader->SetText(Translate("spend.timegems"));
    txt_TimeRemaining->SetActive(false);
    txt_Price->SetText(std::to_string(purchase->Price));
    img_Currency->SetSprite(iconService->GetIcon(Resources::GetByCurrency(purchase->Currency)));

    // `Claim` has barred the button by then, so a cancelled purchase must allow it again for
    // another try.
    purchase->CurrencyPurchaseCancelled().Subscribe([this] { SetConfirmAllowed(true); }).AddTo(wiring);
    purchase->Closed().Subscribe([this] { CloseModal(); }).AddTo(wiring);
    BlockConfirmationTimed();
}

void ClaimGachaView::SetSharedDetails(std::shared_ptr<IClaimGachaViewModel> shown)
{
    viewModel = std::move(shown);
    const ClaimGachaModel& model = viewModel->ClaimGachaModel;

    txt_Name->SetText(model.DisplayName);
    img_Capsule->SetSprite(model.GachaSprite);
    go_ScienceContainer->SetActive(model.ScienceMin != 0 || model.ScienceMax != 0);
    img_Science->SetSprite(iconService->GetIcon(Resources::GetByCurrency("SC")));
    txt_ScienceReward->SetText(RangeText(model.ScienceMin, model.ScienceMax));
    // Only the upper bound counts here: a range of 0 to 5 is shown as "0-5", and a maximum of 0
    // hides the row.
    go_TrophyRewardContainer->SetActive(model.TrophyMax != 0);
    txt_TrophyReward->SetText(RangeText(model.TrophyMin, model.TrophyMax));
    txt_CardReward->SetText(TranslateFormat(RESEARCHER_REWARD_FORMAT, model.TotalCards));
    gachaCardRewardsView->SetupGachaCardRewards(model.DropRates);

    txt_Confirm->SetText(Translate("confirm"));
    WireButtonHandlers([this] { Claim(); });
    Lifetime().OnEnd([this] { wiring.Dispose(); });
}

void ClaimGachaView::Claim()
{
    // Barred before the claim runs, so that a second press cannot start another one.
    SetConfirmAllowed(false);
    // False means that the card stays open; for a purchase, the two subscriptions above then
    // either allow the button again or close it.
    if (!viewModel->ClaimAndCheckClosed())
        return;
    wiring.Clear();
    CloseModal();
}

} // namespace Tovrik
