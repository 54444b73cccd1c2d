/*
 * Draws the radio button and its modal from the view model's properties, and passes clicks back to
 * it. The button's `Start` initialises the view model and the modal's does not, so the button has
 * to start before the modal is used. The button swaps whole sets of subscriptions when the pass
 * comes or goes, whereas the modal redraws everything from the current values at each change.
 */
#include "store/boosts/views/PropagandaViews.h"

#include "events/pass/views/SupremePassModals.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/progression/RankModel.h"
#include "model/store/AdModel.h"
#include "store/boosts/PropagandaViewModel.h"
#include "ui/audio/AudioController.h"
#include "ui/navigation/AdDialogs.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/ThemeService.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

using RichTextThemeExtensions::SetColorsFromTheme;

void PropagandaButtonPresenter::Start()
{
    viewModel->Init(gameModel->Ads->Get(INDUSTRY_AD_ID), "Root");
    // In the evergreen game the radio stays hidden at rank 1 and appears at rank 2. The first
    // `true` also ends the subscription, so no later change of rank touches the button.
    if (!viewModel->IsLte()) {
        gameModel->Rank.Select([](const std::shared_ptr<RankModel>& rank) { return rank->Rank > 1; })
            .TakeUntil([](bool unlocked) { return unlocked; })
            .Subscribe([this](bool unlocked) { SetActive(unlocked); })
            .AddTo(Lifetime());
    }
    viewModel->SupremePassActive.Subscribe([this](bool active) { ShowPassState(active); }).AddTo(Lifetime());
    // `normalState` is separate from the component's own lifetime, so it has to be ended along
    // with it.
    Lifetime().OnEnd([this] { normalState.Dispose(); });
}

void PropagandaButtonPresenter::ShowPassState(bool passActive)
{
    // Has to come first: the countdown and `IsActive` would otherwise go on changing the labels
    // while the pass is shown, and would be subscribed twice once it ended.
    normalState.Clear();
    go_Radio->SetActive(!passActive);
    go_PassRadio->SetActive(passActive);
    if (!passActive) {
        viewModel->TimerDisplayText.BindTo(txt_TimeRemaining).AddTo(normalState);
        viewModel->IsActive.Subscribe([this](bool running) { ShowRunning(running); }).AddTo(normalState);
        return;
    }
    // Borrows the look of a running boost, without the shine and with the root colours. The lines
    // after it then undo its choice of label, so they have to follow it.
    ShowRunning(true);
    txt_TimeRemaining->SetActive(false);
    txt_Active->SetActive(true);
    txt_Active->SetText(Translate("propagandabuttonpresenter.label.active"));
    SetColorsFromTheme(*txt_Active, RarityUtils::GetTextColor(Rarity::Event));
}

void PropagandaButtonPresenter::ShowRunning(bool running)
{
    ThemeService& theme = ThemeService::Instance();
    // The shine calls for attention, so it plays only while there is no boost.
    shine->SetShining(!running);
    img_Well->SetColorsFromTheme(running ? *TovrikColors::RootTriColor
                                         : *theme.GetTriColor(INACTIVE_BUTTON_THEME));
    txt_TimeRemaining->SetActive(running);
    txt_Active->SetActive(!running);
    txt_Active->SetText(Translate("Boost!"));
    SetColorsFromTheme(*txt_Active, theme.GetTextColorTheme(INACTIVE_TEXT_COLOR_THEME));
}

void PropagandaModal::Start()
{
    viewModel->TimerDisplayText.BindTo(txt_TimeRemaining).AddTo(Lifetime());
    viewModel->ActionToken.BindTo(txt_Action).AddTo(Lifetime());
    viewModel->RewardProgress.Subscribe([this](float share) { img_Progress->SetFillAmount(share); })
        .AddTo(Lifetime());
    // The merged value is ignored, because `ShowState` reads all four properties itself. The view
    // model sets them one after another, so a redraw may catch them half changed; the one for the
    // last change puts that right.
    viewModel->IsActive.Merge(viewModel->IsMaxed)
        .Merge(viewModel->CanWatchAd)
        .Merge(viewModel->SupremePassActive)
        .Subscribe([this] { ShowState(); })
        .AddTo(Lifetime());
    btn_Watch->Clicked().Subscribe([this] { Watch(); }).AddTo(Lifetime());
    btn_SupremePass->Clicked().Subscribe([this] { OfferPass(); }).AddTo(Lifetime());
    CloseOnClick(btn_Close);
}

void PropagandaModal::ShowState()
{
    const bool pass = viewModel->SupremePassActive.Value();
    const bool maxed = viewModel->IsMaxed.Value();
    const bool canWatch = viewModel->CanWatchAd.Value();
    // The pole marks a boost that no ad can add to, either because it is near the cap or because
    // the pass has taken over.
    go_BarberPole->SetActive(maxed || pass);
    go_PassActive->SetActive(pass);
    go_Watch->SetActive(!pass);
    // The pass is offered only in the evergreen game, and only to those who do not have it.
    btn_SupremePass->SetActive(!pass && !viewModel->IsLte());
    btn_Watch->SetInteractable(canWatch);
    img_WatchIcon->SetActive(!maxed);
    img_WatchIcon->SetColor(canWatch ? ENABLED_ICON_COLOR : DISABLED_ICON_COLOR);

    img_Progress->SetColorsFromTheme(pass ? *RarityUtils::GetTriColor(Rarity::Event)
                                          : *TovrikColors::PrimaryResourceTriColor);
    // The pass is asked about first, because `IsActive` is true under it as well and would lead to
    // the colours of the ad boost.
    if (pass) {
        SetColorsFromTheme(*txt_Bonus, RarityUtils::GetTextColor(Rarity::Event));
        SetColorsFromTheme(*txt_TimeRemaining, RarityUtils::GetTextColor(Rarity::Event, false));
    } else if (viewModel->IsActive.Value()) {
        SetColorsFromTheme(*txt_Bonus, TovrikColors::GreenTextColor);
        SetColorsFromTheme(*txt_TimeRemaining, TovrikColors::DefaultRootTextWhite);
    } else {
        SetColorsFromTheme(*txt_Bonus, TovrikColors::DefaultRootInactiveTextColor);
        SetColorsFromTheme(*txt_TimeRemaining, TovrikColors::DefaultRootInactiveTextColor);
    }
}

void PropagandaModal::OfferPass()
{
    navigationService->CreateModal<SupremePassPurchaseModal>().IfOpened(
        [this](SupremePassPurchaseModal& offer) {
            offer.SetOrigin(MODAL_CONTEXT);
            // Once the pass is bought there is nothing left to watch for, so this modal closes
            // too. The guard ties the callback to the modal, which may be gone by the time the
            // purchase succeeds.
            offer.WirePurchaseSuccessCallback(Lifetime().Guard([this] { CloseModal(); }));
        });
}

void PropagandaModal::Watch()
{
    // Success also covers a boost granted without an ad. After a failure the player is asked, and
    // a yes comes back here for a new attempt, with each step tied to the modal's lifetime.
    viewModel->WatchAd(Lifetime().Guard([this](bool success, const std::vector<RewardModel>&) {
        if (success)
            audio->PlaySfxOneShot("radio.on");
        else
            AdDialogs::AskToRetry(*navigationService, Lifetime().Guard([this] { Watch(); }));
    }));
}

} // namespace Tovrik
