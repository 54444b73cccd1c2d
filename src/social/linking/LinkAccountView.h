/*
 * Declares a settings component that has no constructor: its scene objects, styles and services
 * are bound through members that take this, by name or by injection. The requests themselves lie
 * in LinkAccountViewModel, which reports a failed link as a single flag, and OnLinkError takes a
 * flag of the same meaning.
 */
#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class INavigationService;
class IPlatformAccount;
class LinkAccountViewModel;

/// The row of the settings that links and unlinks the account, with the questions that a conflict raises,
/// and that asks for the player's data to be deleted.
class LinkAccountView final : public Component {
    class Busy;

    void Start() override;
    std::string FormatActionText(bool linked);

    void OnClick();
    void Link();
    // True means that the identity or device is already claimed, the case that restoring or
    // overwriting can settle; false is any other failure.
    void OnLinkError(bool alreadyLinked);
    void GetUserConfirmation();
    void UserRestoreDataConfirmed();
    void ConfirmOverwriteWithLocalAccount();
    void OnConfirmOverwriteWithLocalAccount();
    void ShowError(const char* headerToken, const char* copyToken);
    std::shared_ptr<Busy> OpenLoadingModal();

    void ConfirmDeleteData();
    void SendDeleteDataRequest();

    Ref<QelButton> btn_Link{this, "btn_Link"};
    Ref<QelButton> btn_DeleteData{this, "btn_DeleteData"};
    // The path runs through btn_Link, so renaming that object breaks this reference as well as the
    // button's own.
    Ref<Label> txt_Action{this, "btn_Link/txt_Label"};
    Ref<Image> img_Icon{this, "img_Platform"};
    Ref<SceneObject> go_LinkedText{this, "go_LinkedText"};
    Setting<ThemedQelButtonStyle> linkButtonTheme{this, "linkButtonTheme"};
    Setting<ThemedQelButtonStyle> unlinkButtonTheme{this, "unlinkButtonTheme"};
    Setting<ThemedQelButtonStyle> standardButtonStyle{this, "standardButtonStyle"};
    Setting<std::string> playGamesIcon{this, "playGamesIcon"};
    Injected<LinkAccountViewModel> viewModel{this};
    Injected<INavigationService> navService{this};
    Injected<IPlatformAccount> platform{this};
};

} // namespace Tovrik
