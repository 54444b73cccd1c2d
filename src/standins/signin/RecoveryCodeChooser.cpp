#include "standins/signin/RecoveryCodeChooser.h"

#include "core/extensions/Text.h"
#include "engine/Device.h"
#include "model/Translate.h"
#include "standins/signin/RecoveryCodeSignIn.h"

namespace Tovrik {

void RecoveryCodeModal::Wire(std::function<void(const RecoveryCode&)> onChosen)
{
    const auto choose = [this, onChosen](const RecoveryCode& code) { CloseWith([&] { onChosen(code); }); };
    CloseOnClick(btn_Close);

    const RecoveryCode fresh = RecoveryCode::Generate();
    txt_NewCode->SetText(fresh.Text());
    btn_Copy->Clicked()
        .Subscribe([this, fresh] {
            Device::SetClipboardText(fresh.Text());
            txt_Copy->SetText(Translate("signin.copied"));
        })
        .AddTo(Lifetime());
    btn_UseNew->Clicked().Subscribe([choose, fresh] { choose(fresh); }).AddTo(Lifetime());

    btn_Paste->Clicked()
        .Subscribe([this] { inp_Code->SetText(std::string(Trim(Device::ClipboardText()))); })
        .AddTo(Lifetime());
    inp_Code->ValueChanged().Subscribe([this] { txt_Mistake->SetActive(false); }).AddTo(Lifetime());
    btn_UseEntered->Clicked()
        .Subscribe([this, choose] {
            if (const auto entered = RecoveryCode::Parse(inp_Code->Text()))
                choose(*entered);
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
        modal.Wire([signIn = signIn, onChosen](const RecoveryCode& code) {
            signIn->TryIdentity(code);
            onChosen();
        });
    });
}

// The link has been made by now, and the player must hear so even if the disk is full.
void RecoveryCodeChooser::Keep()
{
    if (const auto code = signIn->Identity())
        Guarded([&] { signIn->ChooseIdentity(*code); });
}

void RecoveryCodeChooser::Discard()
{
    signIn->TryIdentity(std::nullopt);
}

} // namespace Tovrik
