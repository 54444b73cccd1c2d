#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class AudioController;
class GachaService;
class IconService;
class INavigationService;
class TutorialTarget;
struct MissionModel;

/// An amount as the mission screens write it.
std::string MissionAmountText(double amount);
/// Fills `format` with how much of the mission is done and how much it asks for.
std::string MissionProgressText(std::string_view format, const MissionModel& mission, float progress);

/// One mission's card. A tap anywhere on it opens the details; the card itself never claims.
class MissionView final : public Component {
public:
    static constexpr float ANIMATE_IN_DELAY_SEC = 0.5f;
    static constexpr float ANIMATE_IN_TIME_SEC = 0.7f;
    static constexpr float NEW_MISSION_ANIM_TIME = 2;

    void WireData(const std::shared_ptr<MissionModel>& mission);
    void ConfirmClaimMission();
    /// Lets go of the mission and hides the card.
    void Release();

private:
    void OnCreated() override;
    void ShowName();
    void ShowProgress(float progress);
    void PlayReveal();
    void StopReveal();

    Ref<Button> btn_Info{this, "btn_Info"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<SceneObject> go_InProgressState{this, "go_InProgressState"};
    Ref<Label> txt_MissionName{this, "txt_MissionName"};
    Ref<Label> txt_Progress{this, "txt_Progress"};
    Ref<Image> img_RewardIcon{this, "img_RewardIcon"};
    Ref<Image> img_ResourceIcon{this, "img_ResourceIcon"};
    Ref<FilledGraphic> img_Progress{this, "bar/img_Fill"};
    Ref<QelAnimatedSpriteImage> img_SmokeEffect{this, "img_SmokeEffect"};
    Ref<QelAnimatedSpriteImage> img_NewMissionEffect{this, "img_NewMissionEffect"};
    Ref<SceneObject> trn_VisualContainer{this, "trn_VisualContainer"};
    Setting<std::string> newMissionAudioClip{this, "newMissionAudioClip"};
    Injected<IconService> iconService{this};
    Injected<GachaService> gachaService{this};
    Injected<INavigationService> navigationService{this};
    Injected<AudioController> audioController{this};

    std::shared_ptr<MissionModel> currentMission;
    std::vector<Handle<TutorialTarget>> tutorialTargets;
    Sequence reveal;
    Subscription progressUpdates;
};

} // namespace Tovrik
