/*
 * Declares a button whose single state value decides its icon, colours, navigation and texts, with
 * the widgets and styles it switches between held as settings and references.
 */
#pragma once

#include "core/extensions/Countdown.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/BottomBarLteViewModel.h"
#include "guidance/bars/MoveOnWindowOpenedView.h"
#include "ui/navigation/NavButton.h"
#include "ui/theme/ThemeStyles.h"

namespace Tovrik {

class IconService;

/// The last button of the bottom bar: a lock, an event with its countdown and badge, or the way home.
class BottomBarLteView final : public Component {
public:
    // Icon id looked up when the state is Back, in place of the event's own icon.
    static constexpr const char* BACK_SPRITE_ID = "back-to-evergreen";

private:
    using State = BottomBarLteViewModel::ButtonState;

    void Start() override;
    // Binds the icon, the countdown text and the timer's visibility to the event. Start skips it
    // when the state is already Back.
    void FollowEvent();
    void ApplyState(State state);

    Injected<BottomBarLteViewModel> viewModel{this};
    Injected<IconService> iconService{this};
    Ref<Button> btn_Button{this};
    Ref<NavButton> comp_LteDetailsNavButton{this};
    Ref<MoveOnWindowOpenedView> comp_ButtonView{this};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<SceneObject> go_Lock{this, "go_Lock"};
    Ref<SceneObject> go_Timer{this, "go_Timer"};
    Ref<Label> txt_Timer{this, "txt_Timer"};
    Ref<SceneObject> go_Badge{this, "go_Badge"};
    Ref<Label> txt_BadgeText{this, "go_Badge/txt_Label"};
    // The neutral pair of styles serves all states but Back, which takes the supreme pair below.
    Setting<ThemedTriColorStyle> neutralContainerTriColorStyle{this, "neutralContainerTriColorStyle"};
    Setting<ThemedTextColorStyle> neutralThemedTextColorStyle{this, "neutralThemedTextColorStyle"};
    Setting<ThemedTriColorStyle> supremeThemedTriColor{this, "supremeThemedTriColor"};
    Setting<ThemedTextColorStyle> supremeThemedTextColorStyle{this, "supremeThemedTextColorStyle"};
    // Formats the remaining ticks for txt_Timer.
    Countdown countdown;
};

} // namespace Tovrik
