/*
 * Opens the operations window and keeps its header, badges, tabs and tier effects in step with the
 * view model. The command handler creates the window and passes the wanted target to JumpToTarget,
 * which sets the tabs. OnCreated sets up the subscriptions, and the window's lifetime holds them.
 * Both the unlock state and the operations tab lead to ToggleContent, which decides whether the
 * operations, the reward track or neither is shown.
 */
#include "events/specops/views/SpecOpsGalleryView.h"

#include "rewards/researchers/views/Paint.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {
namespace {

constexpr const char* SHOWN_TAB_STYLE = "AzoBlackItalic Rank White Text";
constexpr const char* OTHER_TAB_STYLE = "AzoBlackItalic Root White Text";
constexpr double EFFECTS_DELAY = 2;
constexpr double EFFECTS_DELAY_AFTER_MODALS = 0.4;

} // namespace

void ShowSpecOpsCommandHandler::Handle(const ShowSpecOpsCommand& cmd)
{
    // The target is copied into the callback, which therefore does not need the command to be
    // alive when it runs.
    navigation->CreateWindow<SpecOpsGalleryView>(
        SpecOpsConstants::WINDOW_TEMPLATE, false,
        [target = cmd.Target](SpecOpsGalleryView& view) { view.JumpToTarget(target); });
}

void SpecOpsGalleryView::OnCreated()
{
    BindHeader();
    BindBadge(viewModel->NumSpecOpsReadyForClaim, badge_Operations);
    BindBadge(viewModel->NumTrackRewardsReadyForClaim, badge_Rewards);
    txt_Rank->SetText(TranslateFormat("rank.long", viewModel->UnlockRank()));
    txt_RankNumber->SetText(std::to_string(viewModel->UnlockRank()));
    viewModel->SpecOpsUnlocked.Subscribe([this](bool unlocked) { ShowUnlocked(unlocked); }).AddTo(Lifetime());

    // The handler sets the flag back to false itself. Without the filter that reset would run the
    // handler again.
    viewModel->NewTierReached.Where([](bool reached) { return reached; })
        .Subscribe([this] {
            // A second tier that is reached during the wait drops the first wait and starts a new
            // one, so the effects are not played twice.
            pendingEffects.Clear();
            PlayNewTierEffects().AddTo(pendingEffects);
            viewModel->NewTierReached.Set(false);
        })
        .AddTo(Lifetime());
    // Watching this one tab is enough, because ToggleContent derives everything from whether it is
    // on.
    tab_Operations->ValueChanged()
        .Subscribe([this] {
            ToggleContent();
            audio->PlaySfxOneShot("button.menu");
        })
        .AddTo(Lifetime());
}

void SpecOpsGalleryView::BindHeader()
{
    img_Points->SetSprite(viewModel->SpecOpsPointIcon);
    img_MaxTierReward->SetSprite(viewModel->MaxTierRewardIcon);
    viewModel->NextTierText.BindTo(txt_NextTier).AddTo(Lifetime());
    viewModel->ResetTimer.BindTo(txt_ResetTimer).AddTo(Lifetime());
    viewModel->ProgressText.BindTo(txt_Progress).AddTo(Lifetime());
    viewModel->RewardProgress.Subscribe([this](float share) { img_Progress->SetFillAmount(share); })
        .AddTo(Lifetime());
    viewModel->SupremePassActive.BindToActive(go_PassActive).AddTo(Lifetime());
    viewModel->IsMaxTier
        .Subscribe([this](bool isMax) {
            img_MaxTierReward->SetActive(isMax);
            go_Tier->SetActive(!isMax);
        })
        .AddTo(Lifetime());
}

void SpecOpsGalleryView::BindBadge(const Observable<int>& count, const Handle<SceneObject>& badge)
{
    // The handle is captured by value, since the parameter is a reference that the subscription
    // outlives. A count of 0 hides the badge.
    count
        .Subscribe([badge](int waiting) {
            badge->SetActive(waiting > 0);
            badge->GetInChildren<Label>()->SetText(std::to_string(waiting));
        })
        .AddTo(Lifetime());
}

void SpecOpsGalleryView::ShowUnlocked(bool unlocked)
{
    for (const auto& object : lockedObjects)
        object->SetActive(!unlocked);
    for (const auto& object : unlockedObjects)
        object->SetActive(unlocked);
    txt_Progress->SetActive(unlocked);
    tab_Rewards->SetInteractable(unlocked);
    // The content depends on the unlock as well as on the tab, so it has to be worked out again
    // here.
    ToggleContent();
}

void SpecOpsGalleryView::ToggleContent()
{
    const bool unlocked = viewModel->SpecOpsUnlocked.Value();
    const bool onOperations = tab_Operations->IsOn();
    // Before the unlock both contents stay hidden, whichever tab is on.
    specOpsView->SetActive(unlocked && onOperations);
    rewardTrackView->SetActive(unlocked && !onOperations);
    ThemeService& theme = ThemeService::Instance();
    Paint(txt_Operations, theme.GetTextColorTheme(onOperations ? SHOWN_TAB_STYLE : OTHER_TAB_STYLE));
    Paint(txt_Rewards, theme.GetTextColorTheme(onOperations ? OTHER_TAB_STYLE : SHOWN_TAB_STYLE));
    if (unlocked && !onOperations)
        rewardTrackView->ShowRewardTrack();
}

void SpecOpsGalleryView::JumpToTarget(SpecOpsTarget target)
{
    // Any target other than the rewards opens the operations tab.
    const bool toRewards = target == SpecOpsTarget::Rewards;
    (toRewards ? tab_Rewards : tab_Operations)->SetIsOn(true);
    // A window that has only just been made has not grouped its tabs yet.
    (toRewards ? tab_Operations : tab_Rewards)->SetIsOn(false);
    rewardTrackView->ScrollToTop();
}

// The points arrive with a celebration, which would hide the effects.
Task<> SpecOpsGalleryView::PlayNewTierEffects()
{
    co_await Scheduler::Timer(TimeSpan::FromSeconds(EFFECTS_DELAY));
    // With no modal open, the effects start about 2 + 0.4 = 2.4 seconds after the tier. A modal
    // that is open after the first 2 seconds holds them back until 0.4 seconds after it has gone.
    while (navigation->ModalOpen())
        co_await Scheduler::NextFrame();
    co_await Scheduler::Timer(TimeSpan::FromSeconds(EFFECTS_DELAY_AFTER_MODALS));
    for (const auto& effect : newTierEffects)
        effect->SetActive(true);
}

} // namespace Tovrik
