/*
 * Turns the view model's state into the look of the button: icon, lock, colours, badge text and
 * timer. Event bindings are made first, if at all, and then the state subscription applies the
 * rest on each change.
 */
#include "events/views/BottomBarLteView.h"

#include "rewards/researchers/views/Paint.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void BottomBarLteView::Start()
{
    // The event bindings write to the same icon and timer label as the way back does, so they are
    // left out when the button starts in that state.
    if (viewModel->State.Value() != State::Back)
        FollowEvent();
    viewModel->State.Subscribe([this](State state) { ApplyState(state); }).AddTo(Lifetime());
    viewModel->BadgeShowing.BindToActive(go_Badge).AddTo(Lifetime());
    btn_Button->Clicked().Subscribe([this] { viewModel->OnButtonClicked(); }).AddTo(Lifetime());
}

void BottomBarLteView::FollowEvent()
{
    // A null icon is skipped, which keeps the previous picture.
    viewModel->EventIcon.Where([](const std::shared_ptr<Sprite>& icon) { return icon != nullptr; })
        .BindTo(img_Icon)
        .AddTo(Lifetime());
    // Ticks can change without changing the formatted text, so the label is written only when the
    // text differs.
    viewModel->TicksRemaining
        .Select([this](std::int64_t ticks) { return std::string(countdown.ToString(ticks)); })
        .DistinctUntilChanged()
        .BindTo(txt_Timer)
        .AddTo(Lifetime());
    CombineLatest([](State state, bool isHubOpen) { return state == State::Launch && !isHubOpen; },
                  viewModel->State, viewModel->IsLteWindowOpen)
        .BindToActive(go_Timer)
        .AddTo(Lifetime());
}

void BottomBarLteView::ApplyState(State state)
{
    const bool isBack = state == State::Back;
    comp_LteDetailsNavButton->SetEnabled(state == State::Launch || state == State::Upcoming);
    img_Icon->SetActive(state != State::None);
    go_Lock->SetActive(state == State::None);
    Paint(txt_Timer,
          (isBack ? supremeThemedTextColorStyle : neutralThemedTextColorStyle)->GetThemedTextColor());
    comp_ButtonView->SetBaseColor(
        *(isBack ? supremeThemedTriColor : neutralContainerTriColorStyle)->GetTriColor());

    if (isBack) {
        img_Icon->SetSprite(iconService->GetIcon(BACK_SPRITE_ID));
        txt_Timer->SetText(Translate("lte.button.back"));
    } else {
        // Any state other than Claim or Launch gets the upcoming text, including None.
        txt_BadgeText->SetText(Translate(state == State::Claim    ? "lte.badge.claim"
                                         : state == State::Launch ? "lte.badge.start"
                                                                  : "lte.badge.upcoming"));
    }
}

} // namespace Tovrik
