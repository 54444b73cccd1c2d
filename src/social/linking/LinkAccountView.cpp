/*
 * Runs the account linking part of the settings. A click either unlinks or lets the player choose
 * an identity and links it; the view model does the work and answers through callbacks, while this
 * view shows loading, error and question modals. If the identity already belongs to another
 * account, the player chooses between restoring that account and overwriting it, and a failure or
 * a step back leads to the same question again. Callbacks given to modals are guarded by the
 * view's lifetime.
 */
#include "social/linking/LinkAccountView.h"

#include "core/extensions/SimpleConfigFile.h"
#include "data/PreferenceKeys.h"
#include "engine/Device.h"
#include "engine/Encoding.h"
#include "engine/Preferences.h"
#include "engine/widgets/Sprite.h"
#include "model/Translate.h"
#include "platform/account/IPlatformAccount.h"
#include "social/linking/LinkAccountViewModel.h"
#include "ui/navigation/GenericModals.h"

namespace Tovrik {
namespace {

constexpr const char* SUBJECT = "Data Deletion Request";
// The {0} is filled with the player's backend id.
constexpr const char* BODY = "Hello, I would like to request that Kessaly deletes any stored data associated "
                             "with this account. The ID associated with the account for this request is: {0}";

} // namespace

/// The loading modal of one request, held by that request's callbacks. It also closes when they are
/// dropped unanswered, which is all that tells of a cancelled request.
class LinkAccountView::Busy {
public:
    explicit Busy(std::function<void()> close) : close(std::move(close)) {}
    // Runs `close` again after an explicit Close, so the function must bear being called twice.
    ~Busy() { Guarded(close); }

    void Close() const { close(); }

private:
    std::function<void()> close;
};

void LinkAccountView::Start()
{
    // Where linking is not available the view hides itself and connects nothing.
    if (!viewModel->Enabled()) {
        go_LinkedText->SetActive(false);
        SetActive(false);
        return;
    }
    img_Icon->SetSprite(Sprite::Load(*playGamesIcon));
    // The mapping function also sets the button's theme and the linked text, so all three follow
    // the link state together.
    viewModel->CurrentlyLinked.Select([this](bool linked) { return FormatActionText(linked); })
        .BindTo(txt_Action)
        .AddTo(Lifetime());
    btn_Link->Clicked().Subscribe([this] { OnClick(); }).AddTo(Lifetime());
    btn_DeleteData->Clicked().Subscribe([this] { ConfirmDeleteData(); }).AddTo(Lifetime());
    // The captured shared pointer keeps the model alive until it has been disposed.
    Lifetime().OnEnd([model = viewModel.Shared()] { model->Dispose(); });
}

// Returns the button's text and, on the way, updates the theme and the linked mark.
std::string LinkAccountView::FormatActionText(bool linked)
{
    btn_Link->ApplyTheme((linked ? unlinkButtonTheme : linkButtonTheme)->GetQelButtonTheme());
    go_LinkedText->SetActive(linked);
    return Translate(linked ? "settings.unlink" : "settings.link");
}

std::shared_ptr<LinkAccountView::Busy> LinkAccountView::OpenLoadingModal()
{
    // The handle is empty if the modal did not open, and the check before closing covers that. The
    // guard ties the closing to this view's lifetime.
    return std::make_shared<Busy>(
        Lifetime().Guard([modal = navService->CreateModal<LoadingModal>().OrNone()] {
            if (modal)
                modal->CloseModal();
        }));
}

void LinkAccountView::OnClick()
{
    // Unlinked players choose an identity first; the loading modal opens in Link, after the
    // choice.
    if (!viewModel->CurrentlyLinked.Value())
        return viewModel->ChooseIdentity([this] { Link(); });

    // Both callbacks share one Busy, so the modal stays open for as long as either of them is
    // held.
    const auto busy = OpenLoadingModal();
    viewModel->UnlinkAccount([busy] { busy->Close(); },
                             [this, busy] {
                                 // Closed first, so that the error popup does not open beneath or
                                 // beside the loading modal.
                                 busy->Close();
                                 ShowError("Unlink.Error.Header", "Unlink.Error.Copy");
                             });
}

void LinkAccountView::Link()
{
    const auto busy = OpenLoadingModal();
    viewModel->LinkAccount([busy] { busy->Close(); },
                           [this, busy](bool alreadyLinked) {
                               busy->Close();
                               OnLinkError(alreadyLinked);
                           });
}

void LinkAccountView::OnLinkError(bool alreadyLinked)
{
    // The chosen identity is kept here, because restoring or overwriting still needs it; after
    // other errors it is discarded.
    if (alreadyLinked)
        return GetUserConfirmation();
    viewModel->DiscardIdentity();
    ShowError("Link.Error.Header", "Link.Error.Copy");
}

// Yes restores the other account's data, while No leads to a second confirmation before that data
// is overwritten.
void LinkAccountView::GetUserConfirmation()
{
    navService->CreateModal<QuestionModal>().IfOpened([this](QuestionModal& modal) {
        modal.Setup({.Header = Translate("Switch.Account.Header"),
                     .Message = Translate("Switch.Account.Copy"),
                     .LeftNoButtonText = Translate("Switch.Account.No"),
                     .RightYesButtonText = Translate("Switch.Account.Yes"),
                     .WarningMessage = Translate("switch.account.warning"),
                     .OnLeftNoClicked = Lifetime().Guard([this] { ConfirmOverwriteWithLocalAccount(); }),
                     .OnRightYesClicked = Lifetime().Guard([this] { UserRestoreDataConfirmed(); })});
    });
}

// After a success the loading modal stays until the reboot removes it, since no more play would be saved.
void LinkAccountView::UserRestoreDataConfirmed()
{
    // A plain handle instead of Busy, whose destructor would close the modal as soon as the
    // callbacks are dropped, even after a success.
    const Handle<LoadingModal> loadingModal = navService->CreateModal<LoadingModal>().OrNone();
    viewModel->RestoreDataAccount([this, loadingModal](bool) {
        if (loadingModal)
            loadingModal->CloseModal();
        // Back to the question, so that a failed restore still leaves both choices open.
        GetUserConfirmation();
    });
}

// Closing this popup returns to the question instead of ending the flow undecided.
void LinkAccountView::ConfirmOverwriteWithLocalAccount()
{
    navService->CreateModal<ConfirmationPopupModal>().IfOpened([this](ConfirmationPopupModal& modal) {
        modal.ShowPopup(
            {.Header = Translate("switch.account.confirm.header"),
             .Message = Translate("switch.account.confirm.body"),
             .ActionButton = Translate("switch.account.confirm.button"),
             .ButtonTheme = standardButtonStyle->GetQelButtonTheme(),
             .OnActionClicked = Lifetime().Guard([this] { OnConfirmOverwriteWithLocalAccount(); }),
             .OnCloseClicked = Lifetime().Guard([this] { GetUserConfirmation(); })});
    });
}

void LinkAccountView::OnConfirmOverwriteWithLocalAccount()
{
    const auto busy = OpenLoadingModal();
    // Unlike a restore, a success closes the loading modal, as the player carries on with the
    // local data.
    viewModel->OverwriteWithLocalAccount([busy] { busy->Close(); },
                                         [this, busy](bool) {
                                             busy->Close();
                                             GetUserConfirmation();
                                         });
}

// Takes translation keys, not finished texts.
void LinkAccountView::ShowError(const char* headerToken, const char* copyToken)
{
    // A popup shows its button only when there is an action for it.
    navService->CreateModal<PopupModal>().IfOpened([&](PopupModal& modal) {
        modal.ShowPopup({.Header = Translate(headerToken),
                         .Message = Translate(copyToken),
                         .ActionButton = Translate("ok"),
                         .ShowCloseButton = true,
                         .OnActionClicked = [] {}});
    });
}

void LinkAccountView::ConfirmDeleteData()
{
    // Nothing is sent until the player confirms; closing just removes the popup.
    navService->CreateModal<PopupModal>().IfOpened([this](PopupModal& modal) {
        modal.ShowPopup({.Header = Translate("delete.data.header"),
                         .Message = Translate("delete.data.body"),
                         .ActionButton = Translate("confirm"),
                         .ShowCloseButton = true,
                         .OnActionClicked = Lifetime().Guard([this] { SendDeleteDataRequest(); }),
                         .OnClosedClicked = Lifetime().Guard([this] { navService->CloseModal(); })});
    });
}

void LinkAccountView::SendDeleteDataRequest()
{
    // Forgets the accepted privacy policy as soon as the request is confirmed, whether or not the
    // mail is sent afterwards.
    Preferences::DeleteKey(PreferenceKeys::PRIVACY_POLICY_ACCEPTED);
    // There may be no login yet; the mail then opens with an empty id.
    const auto login = platform->LastLoginResult();
    // Opens a draft in the player's mail program. Subject and body are encoded so that spaces and
    // line signs survive in the address: "Data Deletion Request" becomes
    // "Data%20Deletion%20Request".
    Device::OpenUrl(Format("mailto:{0}?subject={1}&body={2}",
                           SimpleConfigFile::LoadConfig("links").ValueOr("privacy-contact"),
                           Encoding::PercentEncode(SUBJECT),
                           Encoding::PercentEncode(Format(BODY, login ? login->PlayFabId : ""))));
}

} // namespace Tovrik
