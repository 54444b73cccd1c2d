#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "platform/account/IIdentityChooser.h"
#include "standins/signin/RecoveryCode.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class RecoveryCodeSignIn;

/// The stand-in's sign-in screen: it offers a new recovery code, and takes one that the player already has.
class RecoveryCodeModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/RecoveryCodeModal";

    /// Offers `offered` as the new code when there is one; `onChosen` hears whether the new code was taken.
    void Wire(std::optional<RecoveryCode> offered,
              std::function<void(const RecoveryCode&, bool isNew)> onChosen);

private:
    Ref<Label> txt_NewCode{this, "txt_NewCode"};
    Ref<Button> btn_Copy{this, "btn_Copy"};
    Ref<Label> txt_Copy{this, "btn_Copy/txt_Label"};
    Ref<Button> btn_UseNew{this, "btn_UseNew"};
    Ref<TextField> inp_Code{this, "inp_Code"};
    Ref<Button> btn_Paste{this, "btn_Paste"};
    Ref<Button> btn_UseEntered{this, "btn_UseEntered"};
    Ref<SceneObject> txt_Mistake{this, "txt_Mistake"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

/// Chooses the identity of `RecoveryCodeSignIn` by asking the player.
class RecoveryCodeChooser final : public IIdentityChooser {
public:
    RecoveryCodeChooser(std::shared_ptr<RecoveryCodeSignIn> signIn,
                        std::shared_ptr<INavigationService> navigation);

    void Choose(std::function<void()> onChosen) override;
    void Keep() override;
    void Discard() override;

private:
    std::shared_ptr<RecoveryCodeSignIn> signIn;
    std::shared_ptr<INavigationService> navigation;
    /// A new code whose link failed, perhaps after the backend had made it: it is offered again, since the
    /// backend refuses any other identity for an account that has one.
    /// Shared with the modal, which may outlive the chooser.
    std::shared_ptr<std::optional<RecoveryCode>> unconfirmed =
        std::make_shared<std::optional<RecoveryCode>>();
};

} // namespace Tovrik
