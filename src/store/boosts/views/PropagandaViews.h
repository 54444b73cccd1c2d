/*
 * Declares the two faces of the radio boost, a button on the main screen and a modal, both of
 * which read the injected `PropagandaViewModel`. Neither keeps boost state of its own: they hold
 * references to their widgets, found by path, and the subscriptions that fill them.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "ui/effects/Shine.h"
#include "ui/navigation/ModalBase.h"
#include "ui/widgets/QelButton.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

// Names are enough here, as the members only hold injected references; the source file includes
// the full types.
class AudioController;
class GameModel;
class PropagandaViewModel;

/// The radio on the main screen: it calls for attention while the boost is off, and counts down while it
/// runs.
class PropagandaButtonPresenter final : public Component {
public:
    // The key by which `Start` finds the placement in the game model's ads.
    static constexpr const char* INDUSTRY_AD_ID = "AD011";
    static constexpr const char* INACTIVE_BUTTON_THEME = "Container [AdWatch Inactive]";
    static constexpr const char* INACTIVE_TEXT_COLOR_THEME = "AzoBlackItalic Orange White Text";

private:
    void Start() override;
    // Chooses between the pass and the normal look; in the normal one, `ShowRunning` follows the
    // boost.
    void ShowPassState(bool passActive);
    void ShowRunning(bool running);

    Injected<GameModel> gameModel{this};
    Injected<PropagandaViewModel> viewModel{this};
    Ref<Label> txt_TimeRemaining{this, "txt_TimeRemaining"};
    Ref<Label> txt_Active{this, "txt_Active"};
    Ref<QelTriColorBox> img_Well{this, "img_Well"};
    // The same object as `img_Well`, looked up for another of its components.
    Ref<AnimateSpriteShine> shine{this, "img_Well"};
    Ref<SceneObject> go_Radio{this, "go_Radio"};
    Ref<SceneObject> go_PassRadio{this, "go_PassRadio"};
    // The subscriptions of the normal look, cleared each time the pass state is shown anew. The
    // type is written in full because the inherited `Lifetime()` hides its name.
    Tovrik::Lifetime normalState;
};

/// Shows how much of the boost is left, and lets the player add to it by watching an ad.
class PropagandaModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/Propaganda";
    // Given to the pass offer as its origin.
    static constexpr const char* MODAL_CONTEXT = "propaganda";
    static constexpr Color ENABLED_ICON_COLOR = Color::White();
    static constexpr Color DISABLED_ICON_COLOR{0.5f, 0.5f, 0.5f, 0};

private:
    void Start() override;
    // Redraws the whole modal from the current values, so it may be called at any time after the
    // widgets are found.
    void ShowState();
    void Watch();
    void OfferPass();

    Injected<PropagandaViewModel> viewModel{this};
    Injected<AudioController> audio{this};
    Ref<Label> txt_TimeRemaining{this, "txt_TimeRemaining"};
    Ref<QelTriColorBox> img_Progress{this, "img_Progress"};
    Ref<Label> txt_Bonus{this, "txt_Bonus"};
    Ref<Button> btn_Watch{this, "btn_Watch"};
    Ref<Label> txt_Action{this, "btn_Watch/txt_Label"};
    Ref<Image> img_WatchIcon{this, "btn_Watch/img_Icon"};
    Ref<Button> btn_Close{this, "btn_Close"};
    // Hidden while the pass is active, when `go_PassActive` is shown instead.
    Ref<SceneObject> go_Watch{this, "go_Watch"};
    Ref<Button> btn_SupremePass{this, "btn_SupremePass"};
    Ref<SceneObject> go_PassActive{this, "go_PassActive"};
    Ref<SceneObject> go_BarberPole{this, "go_BarberPole"};
};

} // namespace Tovrik
