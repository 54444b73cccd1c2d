#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/sdk/IInviteScreen.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

/// Shows the invitation. Copying it completes it, and any other way out cancels.
class InviteModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Social/InviteModal";

    void Wire(std::function<void(InviteResult)> onResult);
    void OnOutroFinished() override;

private:
    void Answer(InviteResult result);

    Ref<Label> txt_Invitation{this, "txt_Invitation"};
    Ref<Button> btn_Copy{this, "btn_CopyInvitation"};
    Ref<Button> btn_Close{this, "btn_Close"};
    std::function<void(InviteResult)> answer;
};

/// Stands in for an invitation service: it sends nothing, and gives the player a text to pass on.
class ClipboardInvites final : public IInviteScreen {
public:
    explicit ClipboardInvites(std::shared_ptr<INavigationService> navigation)
        : navigation(std::move(navigation))
    {}

    void Show(std::function<void(InviteResult)> onResult) override;

private:
    std::shared_ptr<INavigationService> navigation;
};

} // namespace Tovrik
