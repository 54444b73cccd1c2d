#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/QelIrisWipeImage.h"

namespace Tovrik {

class AudioController;
class ResearcherModel;

/// The full-screen celebration of a level-up. Its owner makes one under a full-screen object and keeps it: it
/// hides itself after each use.
class ResearcherUpgradeCelebrationView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Researchers/ResearcherUpgradeCelebrationView";
    static constexpr const char* PERCENTAGE_FORMAT = "{0}%";
    static constexpr const char* MULTIPLIER_FORMAT = "x{0}";
    static constexpr float TARGET_ICON_TWEEN_DURATION = 0.3f;
    static constexpr float UPGRADE_TEXT_DELAY = 0.4f;
    static constexpr float FADE_OUT_DURATION = 0.2f;
    static constexpr float TEXT_ANIM_INTERVAL = 0.3f;
    static constexpr float NEW_EFFECT_SCALE = 1.5f;
    static constexpr float VERT_WIPE_OPEN_DELAY = 0.3f;
    static constexpr double POWER_FORMAT_MAX = 9999;
    static constexpr float HURRIED_SPEED = 3;

    /// Raise the level in `onVerticalWipeComplete`, which runs once the screen is covered.
    /// `onSequenceComplete` runs when the player closes the celebration.
    void Show(const ResearcherModel& researcher, double currentPower, double nextLevelPower,
              std::function<void()> onVerticalWipeComplete, std::function<void()> onSequenceComplete = {});
    void Hide();

private:
    void OnCreated() override;
    void PlaySequence(const std::function<void()>& onVerticalWipeComplete);

    Injected<AudioController> audioController{this};
    Ref<QelIrisWipeImage> img_Wipe{this, "img_Wipe"};
    Ref<QelAnimatedSpriteImage> img_Smoke{this, "img_Smoke"};
    Ref<Image> img_TargetIcon{this, "img_TargetIcon"};
    Ref<Label> txt_TargetName{this, "txt_TargetName"};
    Ref<Label> txt_EffectQuantity{this, "txt_EffectQuantity"};
    Ref<Label> txt_EffectIcon{this, "txt_EffectIcon"};
    Ref<Label> txt_EffectName{this, "txt_EffectName"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<SceneObject> go_View{this, "go_View"};
    Ref<SceneObject> go_Info{this, "go_Info"};
    Ref<SceneObject> go_Top{this, "go_Top"};
    Ref<SceneObject> go_IconEffect{this, "go_IconEffect"};
    Ref<Button> btn_Close{this, "btn_Continue"};

    Sequence sequence;
    std::string nextLevelPowerTxt;
    std::function<void()> onComplete;
};

} // namespace Tovrik
