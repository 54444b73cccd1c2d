#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Image.h"
#include "ui/navigation/ModalBase.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class BalanceModel;
class IconService;

/// Flies the theme's plane across its strip of the main screen. The plane hides and waits while a window or a
/// modal is open, so that the player gets the whole flight.
class AirDropView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/AirDropView";
    static constexpr const char* AIR_DROP_CONTAINER_TAG = "AirDropLocation";
    static constexpr float TIMEOUT_SECONDS = 11;
    static constexpr float PLANE_TARGET = 1380;
    static constexpr float EVERGREEN_PARENT_HEIGHT = 210;
    static constexpr float LTE_PARENT_HEIGHT = 315;
    static constexpr float EVERGREEN_PARENT_POS_Y = 15;
    static constexpr float LTE_PARENT_POS_Y = 125;

    void ShowAirplane(bool vibrate, bool isAd);
    void SetInteractable(bool interactable) { Object().SetGroupInteractable(interactable); }
    /// Ends the flight; the view fades and destroys itself.
    void Dispose();

    Subject<Handle<SceneObject>> AirPlaneClicked;
    Subject<> TimedOut;
    /// The ids of the claim sounds.
    Setting<std::string> Snd_ComradeCheer{this, "snd_ComradeCheer"};
    Setting<std::string> Snd_ScienceBubble{this, "snd_ScienceBubble"};

private:
    void MoveIntoStrip();

    Injected<INavigationService> navService{this};
    Injected<BalanceModel> balanceModel{this};
    Ref<SceneObject> trn_AirDropParent{this, "trn_AirDropParent"};
    Setting<ThemedTemplateStyle> airDropThemedTemplate{this, "airDropThemedTemplate"};

    Handle<SceneObject> plane;
    Sequence dropSequence;
};

/// Offers a drop's reward for an ad. Closing it in any way counts as refusing.
class AirDropAdWatchView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/AirDropModal";
    static constexpr const char* COLLECT_DESCRIPTION_LOC = "airdrop.collect.description";
    static constexpr const char* WATCH_AD_TOKEN = "propagandaitem.btn_watchads.txt_watch";

    void Show(const std::string& resourceName, const std::string& resourceId, double amount);
    void RestoreButtonInteraction() { SetButtonsInteractable(true); }
    void CloseModal() override;

    Subject<> AdWatchStarted;
    Subject<> AdWatchRefused;

private:
    void SetButtonsInteractable(bool interactable);

    Injected<IconService> iconService{this};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_WatchAd{this, "btn_WatchAd"};
    Ref<Label> txt_Claim{this, "btn_WatchAd/txt_Label"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_RewardNumber{this, "txt_RewardNumber"};
    Ref<Label> txt_RewardName{this, "txt_RewardName"};
    Ref<Image> img_RewardIcon{this, "showcase/img_Picture"};
    Ref<SceneObject> go_Reward{this, "go_Reward"};
};

/// Makes the plane swell and shrink a little as it flies.
class AirDropPlaneView final : public Component {
    void Start() override { planeScale = Object().Scale(); }
    void Update() override;

    Setting<float> planeScaleSpeed{this, "planeScaleSpeed", 1};
    Setting<float> planeScaleOffset{this, "planeScaleOffset"};
    Vector2 planeScale;
};

/// Swings the crate under the plane.
class AirDropCrateAnimation final : public Component {
    void Update() override;

    Ref<SceneObject> crate{this, "crate"};
    /// The widest swing in degrees, and radians a second.
    Setting<float> crateRotationOffset{this, "crateRotationOffset"};
    Setting<float> crateRotationSpeed{this, "crateRotationSpeed"};
};

} // namespace Tovrik
