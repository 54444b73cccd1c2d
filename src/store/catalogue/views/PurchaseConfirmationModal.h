#pragma once

#include "ui/navigation/ModalBase.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

/// The base of the modals that ask before something is spent. The confirm button is blocked for a moment
/// when the modal opens, so that a tap meant for the screen underneath cannot buy anything.
class PurchaseConfirmationModal : public ModalBase {
public:
    /// Seconds.
    static constexpr float CONFIRM_BLOCKED_DELAY = 0.4f;

    void BlockConfirmationTimed();
    /// Replaces what the two buttons do. Without `onClose` the close button closes the modal.
    void WireButtonHandlers(Callback<void()> onConfirm, Callback<void()> onClose = {});
    void SetConfirmButtonTheme(const std::string& currencyCode);

protected:
    void Start() override { BlockConfirmationTimed(); }
    /// The button can be pressed only while it is allowed, as it is at first, and not blocked.
    void SetConfirmAllowed(bool allowed);

    Ref<QelButton> btn_Confirm{this, "btn_Confirm"};
    Ref<Button> btn_Close{this, "btn_Close"};

private:
    void RefreshConfirm() { btn_Confirm->SetInteractable(confirmAllowed && !confirmBlocked); }

    bool confirmAllowed = true;
    bool confirmBlocked = false;
    Subscription unblock;
    Subscription confirmClicks;
    Subscription closeClicks;
};

} // namespace Tovrik
