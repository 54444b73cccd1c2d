/*
 * Redraws the whole button from the view model's state whenever that state or the presence on the
 * root screen changes.
 */
#include "events/specops/views/BottomBarSpecOpsButtonView.h"

#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void BottomBarSpecOpsButtonView::Start()
{
    WhenAny(viewModel->State, viewModel->IsOnRoot).Subscribe([this] { ApplyState(); }).AddTo(Lifetime());
}

void BottomBarSpecOpsButtonView::ApplyState()
{
    using enum BottomBarSpecOpsButtonViewModel::ButtonState;
    const auto state = viewModel->State.Value();
    SetActive(state != Hidden);
    go_Lock->SetActive(state == Locked);
    img_Icon->SetActive(state != Locked);
    // These comparisons rely on the order of ButtonState: from Upcoming on the button works, and
    // from New on it can carry a badge.
    navButton->SetEnabled(state >= Upcoming);
    go_Badge->SetActive(state >= New && viewModel->IsOnRoot.Value());
    if (state >= New)
        txt_Badge->SetText(Translate(state == Claim ? SpecOpsConstants::CLAIM_BADGE_TOKEN
                                                    : SpecOpsConstants::NEW_BADGE_TOKEN));
}

} // namespace Tovrik
