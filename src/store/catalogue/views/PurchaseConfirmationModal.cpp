/*
 * Wires a purchase modal's two buttons. The confirm button's state comes from two separate flags,
 * the subclass's permission and the timed block, so the end of the block cannot enable a button
 * that is still disallowed.
 */
#include "store/catalogue/views/PurchaseConfirmationModal.h"

#include "runtime/Scheduler.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void PurchaseConfirmationModal::BlockConfirmationTimed()
{
    confirmBlocked = true;
    RefreshConfirm();
    // The block lifts through the modal's lifetime guard, since the delay may outlast the modal.
    unblock = Scheduler::After(TimeSpan::FromSeconds(CONFIRM_BLOCKED_DELAY), Lifetime().Guard([this] {
        confirmBlocked = false;
        RefreshConfirm();
    }));
}

void PurchaseConfirmationModal::SetConfirmAllowed(bool allowed)
{
    confirmAllowed = allowed;
    RefreshConfirm();
}

void PurchaseConfirmationModal::WireButtonHandlers(Callback<void()> onConfirm, Callback<void()> onClose)
{
    // CloseModal is virtual, so this default also runs what a subclass adds, such as
    // StoreConfirmationView's cancellation report.
    if (!onClose)
        onClose = [this] { CloseModal(); };
    confirmClicks = btn_Confirm->Clicked().Subscribe([onConfirm] { onConfirm(); });
    closeClicks = btn_Close->Clicked().Subscribe([onClose] { onClose(); });
}

void PurchaseConfirmationModal::SetConfirmButtonTheme(const std::string& currencyCode)
{
    if (currencyCode == "GO")
        btn_Confirm->ApplyTheme(TovrikColors::HardCurrencyButton);
    else if (currencyCode == "TH" || currencyCode == "ad-watch-currency")
        btn_Confirm->ApplyTheme(TovrikColors::TimeHackButton);
    else
        btn_Confirm->ApplyTheme(TovrikColors::SoftCurrencyButton);
}

} // namespace Tovrik
