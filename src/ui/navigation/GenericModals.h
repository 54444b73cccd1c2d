#pragma once

#include "ui/navigation/ModalBase.h"
#include "ui/widgets/QelButton.h"

#include <optional>

// Dialogs that any feature fills with its own texts, already translated, and its own callbacks.

namespace Tovrik {

class GameModel;

/// Adds a component to the object of a dialog's message: `[](SceneObject& label) { label.Add<X>(); }`.
using MessageComponentAdder = std::function<void(SceneObject& messageLabel)>;

struct Popup {
    std::string Header{};
    std::string Message{};
    /// The label of the action button; "Got it!" when there is none.
    std::optional<std::string> ActionButton{};
    bool ShowVersion = false;
    bool ShowCloseButton = false;
    std::optional<std::string> PlayFabId{};
    /// Without it there is no action button. Without `OnClosedClicked` it runs once the popup is gone,
    /// however that was closed.
    std::function<void()> OnActionClicked{};
    /// A triple tap on the version line.
    std::function<void()> OnVersionClicked{};
    /// Counts only beside `OnActionClicked`.
    std::function<void()> OnClosedClicked{};
    MessageComponentAdder MessageComponent{};
};

/// A message with at most one action.
class PopupModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/PopupModal";
    /// For failures, also before a theme has loaded. The back key does not close it.
    static constexpr const char* DEFAULT_TEMPLATE_PATH = "Prefabs/Modals/DefaultPopupModal";

    void ShowPopup(const Popup& popup);

private:
    void Start() override;
    void OnDestroy() override;

    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Message{this, "txt_Message"};
    Ref<Label> txt_PlayfabId{this, "txt_PlayfabId"};
    Ref<Label> txt_Close{this, "btn_Action/txt_Label"};
    Ref<Label> txt_Version{this, "txt_Version"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_Action{this, "btn_Action"};

    std::function<void()> onAction;
    std::function<void()> onClose;
    std::function<void()> onGone;
    std::function<void()> onVersionActivated;
    int versionTaps = 0;
};

struct QuestionModalData {
    std::string Header{};
    std::string Message{};
    /// Empty for the usual "No" and "Yes".
    std::string LeftNoButtonText{};
    std::string RightYesButtonText{};
    std::string WarningMessage{};
    std::function<void()> OnLeftNoClicked{};
    std::function<void()> OnRightYesClicked{};
    std::function<void()> OnCloseClicked{};
    MessageComponentAdder MessageComponent{};
    /// False hides the close button, for a question that must be answered.
    bool Closable = true;
};

/// A yes-or-no question. The back key closes it without a callback.
class QuestionModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/QuestionModal";
    static constexpr const char* YES_LOC_TOKEN =
        "popup mobile.content.panel.img_background.btn_action.txt_close";
    static constexpr const char* NO_LOC_TOKEN =
        "questionmodal.content.img_background.go_buttons.btn_no.txt_no";

    void Setup(const QuestionModalData& data);
    void OnButtonClicked(std::function<void()> action) { CloseWith(std::move(action)); }

private:
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Message{this, "txt_Message"};
    Ref<Button> btn_Yes{this, "btn_Yes"};
    Ref<Label> txt_Yes{this, "btn_Yes/txt_Label"};
    Ref<Button> btn_No{this, "btn_No"};
    Ref<Label> txt_No{this, "btn_No/txt_Label"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<SceneObject> go_WarningRegion{this, "go_WarningRegion"};
    Ref<Label> txt_WarningLabel{this, "txt_WarningLabel"};
};

struct ConfirmationPopup {
    std::string Header{};
    std::string Message{};
    /// "Got it!" when there is none.
    std::optional<std::string> ActionButton{};
    std::shared_ptr<const QelButtonTheme> ButtonTheme{};
    std::function<void()> OnActionClicked{};
    std::function<void()> OnCloseClicked{};
};

/// Asks before one action. The back key closes it without a callback.
class ConfirmationPopupModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/ConfirmationPopupModal";

    /// Throws `std::invalid_argument` without `OnActionClicked`.
    void ShowPopup(const ConfirmationPopup& popup);

private:
    void Start() override;
    void OnActionResponse() { CloseWith(onClickAction); }
    void OnCloseResponse() { CloseWith(onCloseAction); }

    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Message{this, "txt_Message"};
    Ref<Label> txt_Action{this, "btn_Action/txt_Label"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<QelButton> btn_Action{this, "btn_Action"};

    std::function<void()> onClickAction;
    std::function<void()> onCloseAction;
};

/// A notice with a "don't show again" check that sets a game flag. Reading the flag is up to the opener.
class ShowOnceInfoModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/ShowOnceInfoModal";
    static constexpr const char* DONT_SHOW_LOC = "showoncemodal.dontshowagain";

    void Wire(const std::string& header, const std::string& message, std::string flagName);
    void Close();
    void DontShowToggled();

private:
    void Start() override;

    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Message{this, "txt_Message"};
    Ref<Label> txt_DontShowAgain{this, "txt_DontShowAgain"};
    Ref<Button> btn_Acknowledge{this, "btn_Acknowledge"};
    Ref<Button> btn_DontShowAgain{this, "btn_DontShowAgain"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<SceneObject> img_Check{this, "img_Check"};
    Injected<GameModel> gameModel{this};

    bool dontShowAgain = false;
    std::string flagValue;
};

} // namespace Tovrik
