#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "ui/effects/Shine.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class FreeGachaService;
class IconService;
class StoreFreeGachaViewModel;

/// The store's tile for the free capsule: how many are waiting, and when the next one comes. It hides in a
/// game that gives no capsules away.
class StoreFreeGachaView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/StoreFreeGachaView";
    /// Seconds for which taps are ignored after one has been taken.
    static constexpr float BUTTON_INTERACTION_DELAY = 1;
    static constexpr int BADGE_ENABLED_THRESHOLD = 1;

private:
    void Start() override;
    void ShowIcon(const std::string& iconId);
    void ShowStock();
    void OnClaimClicked();

    Injected<IconService> iconService{this};
    Injected<StoreFreeGachaViewModel> viewModel{this};
    Injected<FreeGachaService> freeGachaService{this};

    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_State{this, "txt_State"};
    Ref<Label> txt_StateSubText{this, "txt_StateSubText"};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<QelButton> btn_FreeCapsuleButton{this, "btn_FreeCapsuleButton"};
    Ref<Label> txt_Button{this, "btn_FreeCapsuleButton/txt_Label"};
    Ref<AnimateSpriteShine> buttonShine{this, "btn_FreeCapsuleButton"};
    Ref<SceneObject> readyCountBadgeView{this, "readyCountBadgeView"};
    Ref<Label> txt_ReadyCount{this, "readyCountBadgeView/txt_Label"};
    Ref<SceneObject> go_SupremePassBadge{this, "go_SupremePassBadge"};
    Setting<ThemedQelButtonStyle> buttonActiveStyle{this, "buttonActiveStyle"};
    Setting<ThemedQelButtonStyle> buttonDisabledStyle{this, "buttonDisabledStyle"};
};

} // namespace Tovrik
