/*
 * Fills the general dialogs with the caller's texts and routes their buttons to the caller's
 * callbacks. An opener creates a modal, then passes its data once through the setup method; clicks
 * mostly go through CloseWith, which takes the callback along with the closing. The popup can
 * instead hold its action back until it is destroyed, and the show-once notice calls no one but
 * writes a flag.
 */
#include "ui/navigation/GenericModals.h"

#include "core/extensions/BuildArtifact.h"
#include "engine/Application.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "runtime/Format.h"

#include <stdexcept>

namespace Tovrik {
namespace {

constexpr int VERSION_TAPS = 3;
constexpr double VERSION_TAP_GAP_SEC = 0.25;

std::string ActionLabel(const std::optional<std::string>& given)
{
    return given ? *given : Translate("Got it!");
}

std::string VersionLine()
{
    const auto build = BuildArtifact::Load();
    return build ? build->Version + "-" + build->Commit.substr(0, 8) : "-";
}

} // namespace

// The handlers read the callback fields at the click, not here, so ShowPopup may fill them after
// this has run.
void PopupModal::Start()
{
    btn_Close->Clicked().Subscribe([this] { CloseWith(onClose); }).AddTo(Lifetime());
    btn_Action->Clicked().Subscribe([this] { CloseWith(onAction); }).AddTo(Lifetime());
    // Taps are counted as they come, and the count is judged only after 0.25 seconds without one.
    // Taps at 0, 0.2 and 0.4 seconds are judged at about 0.65 with a count of 3 and activate the
    // version line; a fourth tap at 0.6 makes it 4, which does nothing. The exchange resets the
    // count either way, so a failed try does not add to the next.
    txt_Version->Object()
        .Clicked()
        .Do([this] { ++versionTaps; })
        .Debounce(TimeSpan::FromSeconds(VERSION_TAP_GAP_SEC))
        .Subscribe([this] {
            if (std::exchange(versionTaps, 0) == VERSION_TAPS && onVersionActivated)
                onVersionActivated();
        })
        .AddTo(Lifetime());
}

void PopupModal::ShowPopup(const Popup& popup)
{
    txt_Header->SetText(popup.Header);
    txt_Message->SetText(popup.Message);
    txt_Close->SetText(ActionLabel(popup.ActionButton));
    txt_Version->SetActive(popup.ShowVersion);
    if (popup.ShowVersion)
        txt_Version->SetText(RichText::Escape(VersionLine()));
    onVersionActivated = popup.OnVersionClicked;
    btn_Close->SetActive(popup.ShowCloseButton);
    btn_Action->SetActive(static_cast<bool>(popup.OnActionClicked));
    // With both callbacks each button gets its own. Otherwise the action moves to onGone and both
    // button callbacks stay empty, so a click merely closes the popup and OnDestroy runs the
    // action once. A close callback without an action is dropped.
    if (popup.OnActionClicked && popup.OnClosedClicked) {
        onAction = popup.OnActionClicked;
        onClose = popup.OnClosedClicked;
    } else {
        onGone = popup.OnActionClicked;
    }
    txt_PlayfabId->SetActive(popup.PlayFabId.has_value());
    if (popup.PlayFabId)
        txt_PlayfabId->SetText(Format(Translate("options.playerid"), RichText::Escape(*popup.PlayFabId)));
    // Comes after the message is set, so the added component finds the final text.
    if (popup.MessageComponent)
        popup.MessageComponent(txt_Message->Object());
}

void PopupModal::OnDestroy()
{
    // Being swept away with its scene is no answer from the player.
    if (onGone && IsClosing() && !Application::HasQuit())
        onGone();
}

// Call it once for each modal: every call subscribes the buttons anew, and the earlier answers
// would stay subscribed.
void QuestionModal::Setup(const QuestionModalData& data)
{
    txt_Header->SetText(data.Header);
    txt_Message->SetText(data.Message);
    txt_Yes->SetText(data.RightYesButtonText.empty() ? Translate(YES_LOC_TOKEN) : data.RightYesButtonText);
    txt_No->SetText(data.LeftNoButtonText.empty() ? Translate(NO_LOC_TOKEN) : data.LeftNoButtonText);
    // The action is captured by value because data may be gone by the time of the click. An answer
    // without a callback still closes the modal.
    const auto answer = [this](const Handle<Button>& button, const std::function<void()>& action) {
        button->Clicked().Subscribe([this, action] { OnButtonClicked(action); }).AddTo(Lifetime());
    };
    answer(btn_Yes, data.OnRightYesClicked);
    answer(btn_No, data.OnLeftNoClicked);
    answer(btn_Close, data.OnCloseClicked);
    btn_Close->Object().SetActive(data.Closable);
    go_WarningRegion->SetActive(!data.WarningMessage.empty());
    txt_WarningLabel->SetText(data.WarningMessage);
    if (data.MessageComponent)
        data.MessageComponent(txt_Message->Object());
}

void ConfirmationPopupModal::Start()
{
    btn_Action->Clicked().Subscribe([this] { OnActionResponse(); }).AddTo(Lifetime());
    btn_Close->Clicked().Subscribe([this] { OnCloseResponse(); }).AddTo(Lifetime());
}

void ConfirmationPopupModal::ShowPopup(const ConfirmationPopup& popup)
{
    // Checked before anything is written, so a refused popup leaves the labels and callbacks as
    // they were.
    if (!popup.OnActionClicked)
        throw std::invalid_argument("You must have a OnActionClicked handler for ConfirmationPopupModals.");
    txt_Header->SetText(popup.Header);
    txt_Message->SetText(popup.Message);
    txt_Action->SetText(ActionLabel(popup.ActionButton));
    onClickAction = popup.OnActionClicked;
    onCloseAction = popup.OnCloseClicked;
    btn_Action->ApplyTheme(popup.ButtonTheme);
}

void ShowOnceInfoModal::Start()
{
    btn_Acknowledge->Clicked().Merge(btn_Close->Clicked()).Subscribe([this] { Close(); }).AddTo(Lifetime());
    btn_DontShowAgain->Clicked().Subscribe([this] { DontShowToggled(); }).AddTo(Lifetime());
}

void ShowOnceInfoModal::Wire(const std::string& header, const std::string& message, std::string flagName)
{
    txt_Header->SetText(header);
    txt_Message->SetText(message);
    flagValue = std::move(flagName);
    txt_DontShowAgain->SetText(Translate(DONT_SHOW_LOC));
    // Brings the check mark in line with the field, whatever the template shows.
    img_Check->SetActive(dontShowAgain);
}

void ShowOnceInfoModal::DontShowToggled()
{
    dontShowAgain = !dontShowAgain;
    img_Check->SetActive(dontShowAgain);
}

void ShowOnceInfoModal::Close()
{
    // The choice is stored only on closing, so checking and unchecking again leaves no trace. An
    // unchecked box writes nothing and does not clear a flag set earlier.
    if (dontShowAgain) {
        gameModel->Flags.Set(flagValue, 1);
        gameModel->SessionData[flagValue] = 1;
    }
    CloseModal();
}

} // namespace Tovrik
