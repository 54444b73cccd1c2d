/*
 * Fills the event hub from its view model and runs the countdown strip of an event game. The hub
 * follows the current event and its theme separately, and subscriptions that belong to one event
 * live in their own lifetime, cleared before the next event is shown. Whether launching is locked
 * by rank is decided once, at start.
 */
#include "events/views/LteDetailsView.h"

#include "events/ILteStateService.h"
#include "events/LteTexts.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void LteDetailsView::Start()
{
    viewModel->Lte()
        .Subscribe([this](const std::shared_ptr<LteModel>& lte) {
            // Without an event the last one shown stays on screen.
            if (lte)
                ShowEvent(*lte);
        })
        .AddTo(Lifetime());
    viewModel->OnThemeItems()
        .Subscribe([this](const LteDetailsViewModel::ThemeItems& theme) { ApplyTheme(theme); })
        .AddTo(Lifetime());
    btn_ShowRewards->Clicked().Subscribe([this] { viewModel->ShowRewards(); }).AddTo(Lifetime());
    SetUpLaunch();
}

void LteDetailsView::ShowEvent(const LteModel& lte)
{
    // Otherwise the previous event's state and countdown would go on writing to the same labels.
    shownEvent.Clear();
    txt_Name->SetText(LteName(lte));
    txt_Description->SetText(Translate(Format("lte.{0}.desc", lte.ThemeId)));
    lte.State.Subscribe([this](LteState state) { ShowState(state); }).AddTo(shownEvent);
    TimeRemainingTextOf(lte).BindTo(txt_TimeRemaining).AddTo(shownEvent);
    ShowFeaturedRewards(lte.FeaturedRewards);
}

void LteDetailsView::ShowState(LteState state)
{
    txt_TimeRemaining->SetActive(state != LteState::Expired);
    txt_LaunchBtn->SetText(Translate(state == LteState::Active ? "lte.launch" : "coming.soon"));
    // Launching works only while the event is active; other states leave the button visible but
    // disabled, unless the rank lock hides it.
    btn_Launch->SetInteractable(state == LteState::Active);
}

void LteDetailsView::ShowFeaturedRewards(const std::vector<RewardModel>& rewards)
{
    // The number of slots is fixed by the template. With 3 slots and 2 rewards the third is
    // hidden; with 4 rewards the fourth is not shown.
    for (std::size_t index = 0; index < rewardViews.size(); ++index) {
        rewardViews[index]->SetActive(index < rewards.size());
        if (index >= rewards.size())
            continue;
        const RewardModel& reward = rewards[index];
        // Gacha rewards use a derived icon id, so a reward id of "x" becomes "ga-x-medium", while
        // others use the reward id itself.
        const std::string icon =
            reward.Reward == RewardType::Gacha ? Format("ga-{0}-medium", reward.RewardId) : reward.RewardId;
        rewardViews[index]->Wire(iconService->GetIcon(icon), reward, "researcher.rarity.{0}.description");
    }
}

void LteDetailsView::ApplyTheme(const LteDetailsViewModel::ThemeItems& theme)
{
    img_Hero->SetSprite(theme.HeroImage);
    btn_ShowRewards->ApplyTheme(theme.RankQelButtonTheme);
    Paint(txt_Name, theme.TitleTextColor);
}

void LteDetailsView::SetUpLaunch()
{
    const int unlockRank = balanceModel->MiscBalance.LteRankUnlock;
    // The rank matters in the evergreen game alone. With an unlock rank of 10, rank 9 is locked
    // and rank 10 is not.
    const bool isLocked = balanceModel->IsEvergreen && gameModel->Rank.Value()->Rank < unlockRank;
    go_UnlockAt->SetActive(isLocked);
    txt_UnlockAtRankText->SetText(TranslateFormat("ltehub.unlockat.harbour", unlockRank));
    btn_Launch->SetActive(!isLocked);
    if (!isLocked)
        btn_Launch->Clicked().Subscribe([this] { viewModel->ActivateLte(); }).AddTo(Lifetime());
}

void LteTimerView::Start()
{
    // Leaves before the event is read, since the strip has no use in the evergreen game and the
    // code below needs a monitored event.
    if (gameModel->BalanceType == BalanceType::Evergreen)
        return SetActive(false);
    // An event game monitors its own event for as long as it runs.
    const std::shared_ptr<LteModel> lte = lteStateService->MonitoredLte().Value();
    CountdownOf(*lte)
        .Select([](const std::string& time) { return TranslateFormat("backtoevergreen.time", time); })
        .BindTo(txt_LteTimer)
        .AddTo(Lifetime());
    btn_Rewards->Clicked().Subscribe([this] { showRewards->Handle({}); }).AddTo(Lifetime());
}

} // namespace Tovrik
