/*
 * Shows an invitation that the player can copy to the clipboard, and reports how the modal ended.
 * Show hands the callback to Wire, or reports Failed at once if no modal opens; Answer then passes
 * on the first result only.
 */
#include "standins/invites/ClipboardInvites.h"

#include "core/extensions/SimpleConfigFile.h"
#include "engine/Device.h"
#include "model/Translate.h"

#include <utility>

namespace Tovrik {

void InviteModal::Wire(std::function<void(InviteResult)> onResult)
{
    // If the modal is wired again while a callback still waits, that caller is told Cancelled
    // before being replaced.
    Answer(InviteResult::Cancelled);
    answer = std::move(onResult);
    const std::string page = SimpleConfigFile::LoadConfig("links").ValueOr("store-page");
    const std::string invitation = Translate("invite.text") + (page.empty() ? "" : " " + page);
    txt_Invitation->SetText(invitation);
    CloseOnClick(btn_Close);
    btn_Copy->Clicked()
        .Subscribe([this, invitation] {
            Device::SetClipboardText(invitation);
            CloseWith([this] { Answer(InviteResult::Completed); });
        })
        .AddTo(Lifetime());
}

void InviteModal::OnOutroFinished()
{
    // Cancelled gets through only if no result has been reported before.
    Answer(InviteResult::Cancelled);
    ModalBase::OnOutroFinished();
}

void InviteModal::Answer(InviteResult result)
{
    if (const auto pending = std::exchange(answer, nullptr))
        pending(result);
}

void ClipboardInvites::Show(std::function<void(InviteResult)> onResult)
{
    if (const Handle<InviteModal> modal = navigation->CreateModal<InviteModal>().OrNone())
        modal->Wire(std::move(onResult));
    else
        onResult(InviteResult::Failed);
}

} // namespace Tovrik
