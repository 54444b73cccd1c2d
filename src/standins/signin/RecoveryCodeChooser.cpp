/*
 * Runs the player's choice of a recovery code from the modal to the sign-in. A chosen code first
 * goes on trial there, and the caller's callback then carries on. Keep stores the code on trial,
 * while Discard drops it.
 */
#include "standins/signin/RecoveryCodeChooser.h"

#include "core/extensions/Text.h"
#include "engine/Device.h"
#include "model/Translate.h"
#include "standins/signin/RecoveryCodeSignIn.h"

namespace Tovrik {

void RecoveryCodeModal::Wire(std::optional<RecoveryCode> offered,
                             std::function<void(const RecoveryCode&, bool isNew)> onChosen)
{
    const auto choose = [this, onChosen](const RecoveryCode& code, bool isNew) {
        CloseWith([&] { onChosen(code, isNew); });
    };
    CloseOnClick(btn_Close);

    // One value serves the label, the clipboard and the choice, so the code the player copies is
    // the one that is used.
    const RecoveryCode fresh = offered.value_or(RecoveryCode::Generate());
    txt_NewCode->SetText(fresh.Text());
    btn_Copy->Clicked()
        .Subscribe([this, fresh] {
            Device::SetClipboardText(fresh.Text());
            txt_Copy->SetText(Translate("signin.copied"));
        })
        .AddTo(Lifetime());
    btn_UseNew->Clicked().Subscribe([choose, fresh] { choose(fresh, true); }).AddTo(Lifetime());

    btn_Paste->Clicked()
        .Subscribe([this] { inp_Code->SetText(std::string(Trim(Device::ClipboardText()))); })
        .AddTo(Lifetime());
    inp_Code->ValueChanged().Subscribe([this] { txt_Mistake->SetActive(false); }).AddTo(Lifetime());
    btn_UseEntered->Clicked()
        .Subscribe([this, choose] {
            // A code that does not parse leaves the modal open with the mistake shown, until the
            // text changes.
            if (const auto entered = RecoveryCode::Parse(inp_Code->Text()))
                choose(*entered, false);
            else
                txt_Mistake->SetActive(true);
        })
        .AddTo(Lifetime());
}

RecoveryCodeChooser::RecoveryCodeChooser(std::shared_ptr<RecoveryCodeSignIn> signIn,
                                         std::shared_ptr<INavigationService> navigation)
    : signIn(std::move(signIn)), navigation(std::move(navigation))
{}

void RecoveryCodeChooser::Choose(std::function<void()> onChosen)
{
    navigation->CreateModal<RecoveryCodeModal>().IfOpened([&](RecoveryCodeModal& modal) {
        // The new code is remembered before onChosen runs, because that may lead to Keep, which
        // clears it. Set afterwards, a confirmed code would be offered again. An entered code
        // clears the remembered one.
        modal.Wire(*unconfirmed, [signIn = signIn, unconfirmed = unconfirmed,
                                  onChosen](const RecoveryCode& code, bool isNew) {
            *unconfirmed = isNew ? std::optional(code) : std::nullopt;
            signIn->TryIdentity(code);
            onChosen();
        });
    });
}

// The link has been made by now, and the player must hear so even if the disk is full.
void RecoveryCodeChooser::Keep()
{
    unconfirmed->reset();
    // Identity prefers the code on trial, so this stores the one just tried.
    if (const auto code = signIn->Identity())
        Guarded([&] { signIn->ChooseIdentity(*code); });
}

void RecoveryCodeChooser::Discard()
{
    // The remembered new code stays, for the next Choose to offer.
    signIn->TryIdentity(std::nullopt);
}

} // namespace Tovrik
