/*
 * Connects the screens around the pass: a button opens the offer, the offer buys through its view
 * model, and a completed purchase closes it and opens a dialog that leads on to the rewards.
 * Subscriptions are tied to the lifetime of the element that made them.
 */
#include "events/pass/views/SupremePassModals.h"

#include "events/pass/SupremePassPurchaseViewModel.h"
#include "model/events/SpecOpsCommands.h"
#include "ui/audio/AudioController.h"

namespace Tovrik {

void SupremePassPurchaseModal::Start()
{
    viewModel->Wire();
    viewModel->PurchaseState
        .Subscribe([this](ESupremePassPurchaseState state) {
            go_Locked->SetActive(state == ESupremePassPurchaseState::Locked);
            go_Available->SetActive(state == ESupremePassPurchaseState::Available);
            go_Active->SetActive(state == ESupremePassPurchaseState::Active);
        })
        .AddTo(Lifetime());
    viewModel->Title.BindTo(txt_Title).AddTo(Lifetime());
    viewModel->Timer.BindTo(txt_TimeRemaining).AddTo(Lifetime());
    viewModel->Price.BindTo(txt_Price).AddTo(Lifetime());
    viewModel->ItemAvailable.BindToInteractable(btn_Purchase).AddTo(Lifetime());
    // The list is filled in the view model's constructor and is not observable, so it is read once
    // here.
    for (const std::string& perk : viewModel->PerkList)
        perkTemplate->Instantiate<PerkView>(go_Perks)->Wire(perk);

    btn_Purchase->Clicked()
        .Subscribe([this] { viewModel->Purchase(Lifetime().Guard([this] { OnPurchased(); })); })
        .AddTo(Lifetime());
    btn_Close->Clicked()
        .Subscribe([this] {
            SendCancelNavAction();
            CloseModal();
        })
        .AddTo(Lifetime());
}

void SupremePassPurchaseModal::OnPurchased()
{
    CloseModal();
    SendClickNavAction();
    // The callback is optional and runs before the next dialog is created.
    if (onPurchaseSuccess)
        onPurchaseSuccess();
    navigationService->CreateModal<SupremePassPurchasedModal>();
}

void SupremePassButton::Start()
{
    button->Clicked()
        .Subscribe([this] {
            navigation->CreateModal<SupremePassPurchaseModal>().IfOpened([this](ModalBase& offer) {
                // With an empty context the offer opens without an origin.
                if (!context->empty())
                    offer.SetOrigin(*context);
            });
        })
        .AddTo(Lifetime());
}

void SupremePassPurchasedModal::Start()
{
    audio->PlaySfxOneShot(*rewardSound);
    CloseOnClick(btn_Close);
    // Only this button goes on to the rewards; btn_Close just closes the dialog.
    btn_Continue->Clicked()
        .Subscribe([this] { CloseWith([this] { showSpecOps->Handle({SpecOpsTarget::Rewards}); }); })
        .AddTo(Lifetime());
}

} // namespace Tovrik
