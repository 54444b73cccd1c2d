/*
 * Works out what the event button shows and what a click on it does. Once unlocked, an event game
 * settles on the way back, while the evergreen game fetches the theme bundle and then leaves
 * everything to `Refresh`. That runs again when the monitored event changes, when rewards are
 * claimed and when the shown event expires. Bindings to the shown event belong to `shownEvent` and
 * are replaced by each refresh; the other subscriptions belong to `lifetime`. The badge follows
 * from the state, the open window and the flags for what the player has seen.
 */
#include "events/BottomBarLteViewModel.h"

#include "events/views/BackToEvergreenLteView.h"
#include "events/views/LteRewardsView.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/LiveEvents.h"
#include "model/progression/RankModel.h"
#include "platform/assets/IAssetBundleService.h"
#include "progression/IConditionService.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

namespace Tovrik {

using namespace LteHistoryAssetsUtilities;
using NavigationConstants::LTE_HUB_WINDOW_NAME;

BottomBarLteViewModel::BottomBarLteViewModel(
    std::shared_ptr<ILteStateService> lteStateService, std::shared_ptr<IAssetBundleService> assetBundles,
    std::shared_ptr<LteModel> activeLte, std::shared_ptr<LteCollection> schedule,
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel,
    std::shared_ptr<INavigationService> navigation, std::shared_ptr<IConditionService> conditions)
    : lteStateService(std::move(lteStateService)), assetBundles(std::move(assetBundles)),
      activeLte(std::move(activeLte)), schedule(std::move(schedule)), gameModel(std::move(gameModel)),
      navigation(std::move(navigation))
{
    this->navigation->CurrentWindowName()
        .Subscribe([this](const std::string& name) {
            IsMainWindowOpen.Set(this->navigation->IsMainWindow(name));
            IsLteWindowOpen.Set(name == LTE_HUB_WINDOW_NAME);
        })
        .AddTo(lifetime);

    // The rank matters in the evergreen game alone. A player who already has it unlocks at once,
    // and one below it waits for the condition.
    const int unlockRank = balanceModel->MiscBalance.LteHubRankUnlock;
    if (!this->activeLte->IsEvergreen || this->gameModel->Rank.Value()->Rank >= unlockRank)
        Unlock();
    else
        conditions
            ->MonitorCondition(std::make_shared<ConditionModel>(EConditionType::RankReached, "", unlockRank))
            .Subscribe([this] { Unlock(); })
            .AddTo(lifetime);
}

void BottomBarLteViewModel::OnButtonClicked()
{
    switch (State.Value()) {
    case ButtonState::None: return;
    case ButtonState::Back: return BackToEvergreenLteView::Offer(*navigation);
    case ButtonState::Upcoming: gameModel->Flags.Set(SEEN_UPCOMING_FLAG, 1); break;
    case ButtonState::Launch: gameModel->Flags.Set(SEEN_START_LTE_FLAG, 1); break;
    case ButtonState::Claim: break;
    }
    // The flags are set before this, so the badge for a launch or an upcoming event goes out with
    // the click. A claim sets no flag and stays news until `Refresh` finds nothing left to claim.
    UpdateBadge();
    ShowRewardsView();
}

void BottomBarLteViewModel::ShowUnlockRankTooltip()
{
    // The tooltip shares `BadgeShowing` with the news badge. The timer belongs to `lifetime`
    // because its callback uses `this`.
    BadgeShowing.Set(true);
    Scheduler::After(TimeSpan::FromSeconds(LTE_UNLOCK_RANK_TOOLTIP_SHOW_TIME), [this] {
        BadgeShowing.Set(false);
    }).AddTo(lifetime);
}

void BottomBarLteViewModel::Unlock()
{
    LteIsEnabled.Set(true);
    if (!activeLte->IsEvergreen)
        return State.Set(ButtonState::Back);
    assetBundles->GetBundle(
        PERSISTENT_ASSET_BUNDLE_ID,
        lifetime.Guard([this](const QelAssetBundlePtr& loaded) { OnBundleReady(loaded); }));
}

void BottomBarLteViewModel::OnBundleReady(const QelAssetBundlePtr& loaded)
{
    // Stored before the subscriptions, because `Refresh` leads to `ShowEvent`, which loads the
    // icon from it.
    bundle = loaded;
    lteStateService->MonitoredLte().Subscribe([this] { Refresh(); }).AddTo(lifetime);
    MessageBroker::Default()
        ->Receive<LteRewardsClaimedEvent>()
        .Subscribe([this] { Refresh(); })
        .AddTo(lifetime);
}

void BottomBarLteViewModel::Refresh()
{
    // The old bindings go first. `GetClaimableLte` may update the state of event models, and a
    // binding still in place would carry that into the button or start another refresh.
    shownEvent.Clear();
    ClaimableLteProgressModel = GetClaimableLte();
    const std::shared_ptr<LteModel> monitored = lteStateService->MonitoredLte().Value();
    // The hub starts an event's record, so an event without one is new to the player.
    if (!monitored || !gameModel->LteProgressCollection->ContainsKey(monitored->Id)) {
        gameModel->Flags.Remove(SEEN_UPCOMING_FLAG);
        gameModel->Flags.Remove(SEEN_START_LTE_FLAG);
    }

    // Unclaimed rewards take precedence over the monitored event. With event A expired and
    // unclaimed while event B is running, the button shows A.
    if (const auto shown =
            ClaimableLteProgressModel ? schedule->Get(ClaimableLteProgressModel->Id) : monitored)
        ShowEvent(*shown);
    else
        State.Set(ButtonState::None);
    WhenAny(IsMainWindowOpen, State).Subscribe([this] { UpdateBadge(); }).AddTo(shownEvent);
}

void BottomBarLteViewModel::ShowEvent(const LteModel& lte)
{
    EventIcon.Set(LoadAsset<Sprite>(bundle, lte.ThemeId, AssetType::Icon));
    lte.TicksRemaining.BindTo(TicksRemaining).AddTo(shownEvent);
    lte.State
        .Select([this](LteState state) {
            // Claimable rewards decide before the event's own state does, since such an event has
            // expired and would otherwise give `None`.
            if (ClaimableLteProgressModel)
                return ButtonState::Claim;
            if (state == LteState::Expired)
                return ButtonState::None;
            return state == LteState::Active ? ButtonState::Launch : ButtonState::Upcoming;
        })
        .BindTo(State)
        .AddTo(shownEvent);
    // A claimable event is already expired when it is shown, so only a later change may count
    // here. Reacting to the present state would refresh again without end.
    lte.State.Changes()
        .Where([](LteState state) { return state == LteState::Expired; })
        .Subscribe([this] { OnShownEventExpired(); })
        .AddTo(shownEvent);
}

void BottomBarLteViewModel::OnShownEventExpired()
{
    // Refreshing first brings `ClaimableLteProgressModel` up to date, and `ShowRewardsView`
    // depends on it: with nothing to claim, the hub closes and no rewards open.
    Refresh();
    if (IsLteWindowOpen.Value()) {
        navigation->CloseWindow();
        ShowRewardsView();
    }
}

void BottomBarLteViewModel::UpdateBadge()
{
    const ButtonState state = State.Value();
    // A running event counts as news until its flag is set, and a claim always does. Even then the
    // badge stays dark while the main window is open.
    const bool hasNews =
        state == ButtonState::Claim ||
        (state == ButtonState::Launch && !gameModel->Flags.ContainsKey(SEEN_START_LTE_FLAG)) ||
        (state == ButtonState::Upcoming && !gameModel->Flags.ContainsKey(SEEN_UPCOMING_FLAG));
    BadgeShowing.Set(hasNews && !IsMainWindowOpen.Value());
}

void BottomBarLteViewModel::ShowRewardsView()
{
    if (ClaimableLteProgressModel)
        LteRewardsView::Open(*navigation, schedule->Get(ClaimableLteProgressModel->Id), *gameModel);
}

std::shared_ptr<LteProgressModel> BottomBarLteViewModel::GetClaimableLte()
{
    // The first match in the collection's order wins. A record at rank 3, unclaimed and with its
    // event expired, qualifies; one at rank 1 does not, nor does one whose event is no longer in
    // the schedule.
    for (const auto& progress : *gameModel->LteProgressCollection) {
        const std::shared_ptr<LteModel> lte = schedule->TryGetValue(progress->Id);
        if (progress->RewardsClaimed || progress->Rank <= 1 || !lte)
            continue;
        // The event clock keeps the monitored event up to date, and may be in the middle of ending it.
        if (lte != lteStateService->MonitoredLte().Value())
            lteStateService->SetupLteModel(*lte);
        if (lte->State.Value() == LteState::Expired)
            return progress;
    }
    return nullptr;
}

} // namespace Tovrik
