/*
 * Keeps the free capsule tile in step with its view model. Start wires the model and then
 * subscribes to it, so changes of icon, stock or pass redraw the tile through ShowIcon and
 * ShowStock. Taps end in OnClaimClicked, which opens the details and does not itself change the
 * stock.
 */
#include "rewards/capsules/views/StoreFreeGachaView.h"

#include "model/Translate.h"
#include "rewards/capsules/FreeGachaService.h"
#include "rewards/capsules/StoreFreeGachaViewModel.h"
#include "runtime/Scheduler.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void StoreFreeGachaView::Start()
{
    viewModel->WireData();
    txt_Name->SetText(Translate("gacha.free.name"));
    viewModel->IconId.Subscribe([this](const std::string& id) { ShowIcon(id); }).AddTo(Lifetime());
    viewModel->StateString.BindTo(txt_State).AddTo(Lifetime());
    viewModel->AvailableFreeGacha().Subscribe([this] { ShowStock(); }).AddTo(Lifetime());
    viewModel->SupremePassActivate()
        .Subscribe([this](bool active) {
            go_SupremePassBadge->SetActive(active);
            ShowStock();
        })
        .AddTo(Lifetime());
    btn_Claim->Clicked().Subscribe([this] { OnClaimClicked(); }).AddTo(Lifetime());
    // Forwards to btn_Claim, so both buttons share one route into OnClaimClicked.
    btn_FreeCapsuleButton->Clicked().Subscribe([this] { btn_Claim->Click(); }).AddTo(Lifetime());
}

void StoreFreeGachaView::ShowIcon(const std::string& iconId)
{
    // An empty id hides the whole tile. The subscription stays, so a later id brings it back.
    SetActive(!iconId.empty());
    img_Icon->SetSprite(iconService->GetIcon(iconId));
}

void StoreFreeGachaView::ShowStock()
{
    const int stock = viewModel->AvailableFreeGacha().Value();
    const bool ready = stock > 0;
    Object().SetProperty("ready", ready);
    txt_Button->SetText(Translate(ready ? "gacha.free.button.ready" : "gacha.free.button.notready"));
    btn_FreeCapsuleButton->ApplyTheme((ready ? buttonActiveStyle : buttonDisabledStyle)->GetQelButtonTheme());
    buttonShine->SetShining(ready);

    readyCountBadgeView->SetActive(stock >= BADGE_ENABLED_THRESHOLD);
    txt_ReadyCount->SetText(std::to_string(stock));
    // A stock of 0 shows the timer text. A stock of 2 shows the text for the next capsule, or the
    // one for a full stock once the service reports the maximum.
    if (!ready)
        txt_StateSubText->SetText(Translate("gacha.free.timer.sub"));
    else if (freeGachaService->IsMaxFreeGacha())
        txt_StateSubText->SetText(Translate("freegacha.all.capsules"));
    else
        txt_StateSubText->SetText(Translate("gacha.free.timer.next.sub"));
}

void StoreFreeGachaView::OnClaimClicked()
{
    // Locked before the details open, so a quick second tap does not ask for them twice.
    btn_Claim->SetInteractable(false);
    Scheduler::After(TimeSpan::FromSeconds(BUTTON_INTERACTION_DELAY), [this] {
        btn_Claim->SetInteractable(true);
    }).AddTo(Lifetime());
    viewModel->ShowFreeGachaDetails(Translate("gacha.free.name"), img_Icon->GetSprite());
}

} // namespace Tovrik
