/*
 * Wraps a rewarded ad in dialogs and makes sure that the caller gets an outcome even when a dialog
 * cannot open. The spinner is optional to the watching itself, and the two questions fall back to
 * calling the callback directly, so a refused modal does not leave the feature waiting.
 */
#include "ui/navigation/AdDialogs.h"

#include "model/Translate.h"
#include "ui/navigation/GenericModals.h"

namespace Tovrik {

Task<ShowResult> AdDialogs::WhileBusy(INavigationService& navigation, std::function<Task<ShowResult>()> watch)
{
    const Handle<LoadingModal> spinner = navigation.CreateModal<LoadingModal>().OrNone();
    // Stays Failed when watch throws, so the caller sees a reported exception as an ad that
    // failed.
    ShowResult result = ShowResult::Failed;
    try {
        result = co_await watch();
    } catch (...) {
        // The spinner ignores the back key, so it must not be left behind.
        ReportUnhandledError(std::current_exception());
    }
    if (spinner)
        spinner->CloseModal();
    co_return result;
}

void AdDialogs::AskToRetry(INavigationService& navigation, std::function<void()> retry,
                           std::function<void()> decline)
{
    const bool asked = navigation.CreateModal<QuestionModal>().IfOpened([&](QuestionModal& modal) {
        modal.Setup({.Header = Translate("Ad.Failed.Header"),
                     .Message = Translate("Ad.Failed.Copy"),
                     .OnLeftNoClicked = decline,
                     .OnRightYesClicked = retry});
    });
    // decline may be left out, and calling an empty std::function would throw.
    if (!asked && decline)
        decline();
}

void AdDialogs::GrantWithoutAd(INavigationService& navigation, std::function<void()> grant)
{
    // No OnClosedClicked is given, so the popup runs grant when it is gone, by either button. The
    // direct call below covers only a popup that never opened, which keeps the grant from running
    // twice.
    const bool told = navigation.CreateModal<PopupModal>().IfOpened([&](PopupModal& modal) {
        modal.ShowPopup({.Header = Translate("adwatch.no.ads.available.header"),
                         .Message = Translate("adwatch.no.ads.available.copy"),
                         .ShowCloseButton = true,
                         .OnActionClicked = grant});
    });
    if (!told)
        grant();
}

} // namespace Tovrik
