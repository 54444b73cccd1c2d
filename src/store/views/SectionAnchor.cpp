/*
 * Shows a button while its target header lies below the viewport, and slides it away otherwise.
 * Attach turns the header's visibility into the view model's isVisible property; the view follows
 * that property from Show onwards and animates the changes. SetViewModel must come before Show,
 * and Attach before a click, since the click calls the stored jump callback.
 */
#include "store/views/SectionAnchor.h"

#include "engine/ObjectTweens.h"
#include "store/views/ListHeaderGroup.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

ScrollToSectionAnchorViewModel::ScrollToSectionAnchorViewModel(std::string descriptionToken,
                                                               TargetHeaders target,
                                                               Observable<bool> isActive, std::string iconId)
    : DescriptionToken(std::move(descriptionToken)), TargetHeader(target), IconId(std::move(iconId)),
      isActive(std::move(isActive))
{}

void ScrollToSectionAnchorViewModel::Attach(const Handle<ListHeaderGroup>& headerGroup,
                                            Callback<void(TargetHeaders)> jumpToSection)
{
    jump = std::move(jumpToSection);
    const auto isBelow = [headerGroup, id = EnumName(TargetHeader)] {
        const auto header = headerGroup->TryGetHeaderModel(id);
        // An unknown header yields Never, so isVisible keeps its last value until the headers are
        // measured again.
        if (!header)
            return Observable<bool>::Never();
        // A fresh model stands at None until LateUpdate measures it; dropping that value keeps a
        // rebuild from hiding the anchor for a moment.
        return header->Visibility()
            .Where([](HeaderVisibility where) { return where != HeaderVisibility::None; })
            .Select([](HeaderVisibility where) { return where == HeaderVisibility::Below; });
    };
    watching = isActive
                   .Switch([headerGroup, isBelow](bool active) {
                       // Measuring replaces the models, so the header is looked up anew each time;
                       // StartWith covers models that exist already.
                       return active && headerGroup
                                  ? headerGroup->HeadersUpdated().StartWith({}).Switch(isBelow)
                                  : Observable<bool>::Return(false);
                   })
                   .BindTo(isVisible);
}

void SectionAnchorView::SetViewModel(std::shared_ptr<ScrollToSectionAnchorViewModel> anchor)
{
    following.Clear();
    viewModel = std::move(anchor);
    img_Icon->SetActive(!viewModel->IconId.empty());
    img_Icon->SetSprite(iconService->GetIcon(viewModel->IconId));
    txt_Description->SetText(Translate(viewModel->DescriptionToken));
}

void SectionAnchorView::Show()
{
    following.Clear();
    Object().SetGroupAlpha(0);
    button->Clicked().Subscribe([this] { viewModel->OnClick(); }).AddTo(following);
    viewModel->IsVisible().Subscribe([this](bool visible) { SetVisible(visible); }).AddTo(following);
}

void SectionAnchorView::SetVisible(bool visible)
{
    if (visible == isVisible)
        return;
    // Finishing the old animation first lets its callback apply the old isVisible, which may
    // deactivate the object; the SetActive below then brings it back for the new fade.
    animation.Complete();
    isVisible = visible;
    SetActive(true);
    Object().SetReceivesInput(visible);

    const Vector2 away{BUTTON_OFF_SCREEN_X, 0};
    button->Object().SetDisplacement(visible ? away : Vector2());
    animation = Sequence(Lifetime())
                    .Append(TweenFade(Object(), visible ? 1 : 0, ANIM_TIME_SEC))
                    .Join(TweenDisplacement(button->Object(), visible ? Vector2() : away, ANIM_TIME_SEC))
                    .OnComplete([this] { SetActive(isVisible); });
}

} // namespace Tovrik
