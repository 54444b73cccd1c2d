#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/store/StoreCommands.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

class IconService;
class ListHeaderGroup;

/// A button that floats over the store's list while something waits in a section further down.
class ScrollToSectionAnchorViewModel {
public:
    /// It may show only while `isActive` is true. The icon may be empty.
    ScrollToSectionAnchorViewModel(std::string descriptionToken, TargetHeaders target,
                                   Observable<bool> isActive, std::string iconId);

    const std::string DescriptionToken;
    const TargetHeaders TargetHeader;
    const std::string IconId;

    const ReactiveProperty<bool>& IsVisible() const { return isVisible; }

    /// `jumpToSection` scrolls the list, and keeps the player's hands off it meanwhile.
    void Attach(const Handle<ListHeaderGroup>& headerGroup, Callback<void(TargetHeaders)> jumpToSection);
    void OnClick() const { jump(TargetHeader); }

private:
    Observable<bool> isActive;
    Callback<void(TargetHeaders)> jump;
    ReactiveProperty<bool> isVisible;
    Subscription watching;
};

class SectionAnchorView final : public Component {
public:
    static constexpr float ANIM_TIME_SEC = 0.3f;
    static constexpr float BUTTON_OFF_SCREEN_X = -104;

    void SetViewModel(std::shared_ptr<ScrollToSectionAnchorViewModel> anchor);
    /// From now on it follows its view model.
    void Show();
    void SetVisible(bool visible);

private:
    void OnCreated() override { SetActive(false); }

    Ref<Button> button{this, "btn_Anchor"};
    Ref<Image> img_Icon{this, "btn_Anchor/img_Icon"};
    Ref<Label> txt_Description{this, "btn_Anchor/txt_Label"};
    Injected<IconService> iconService{this};

    std::shared_ptr<ScrollToSectionAnchorViewModel> viewModel;
    Tween animation;
    bool isVisible = false;
    Tovrik::Lifetime following;
};

} // namespace Tovrik
