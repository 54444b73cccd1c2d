#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

class RewardTrackRewardViewModel;
class RewardTrackTierViewModel;

/// One reward of a tier, with its claim button or its check mark.
class RewardTrackRewardView final : public Component {
public:
    void WireData(const std::shared_ptr<RewardTrackRewardViewModel>& viewModel);

private:
    Ref<Image> img_Reward{this, "img_Reward"};
    Ref<QelTriColorImage> img_Reward_Tintable{this, "img_Reward_Tintable"};
    Ref<Label> txt_Quantity{this, "txt_Quantity"};
    Ref<Label> txt_Desc{this, "txt_Desc"};
    Ref<SceneObject> go_ClaimedCheckmark{this, "go_ClaimedCheckmark"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<Button> btn_GachaInfo{this, "btn_GachaInfo"};
    Ref<SceneObject> trn_InfoContainer{this, "trn_InfoContainer"};
};

/// One row of the track: the tier's number on a stretch of the rail, between its two rewards.
class RewardTrackTierView final : public Component {
public:
    void WireData(const RewardTrackTierViewModel& viewModel, bool startUnlocked);
    /// Only the newest tier gets the sparks.
    void AnimateUnlockedState(bool isCurrentTier);

private:
    void OnIsUnlockedChanged(bool unlocked);
    void PaintNumber(bool unlocked);

    Setting<ThemedTriColorStyle> disabledTheme{this, "disabledTheme"};
    Setting<ThemedTriColorStyle> enabledTheme{this, "enabledTheme"};
    Ref<Label> txt_TierId{this, "txt_TierId"};
    Ref<QelTriColorBox> img_TierBG{this, "img_TierBG"};
    Ref<RewardTrackRewardView> rewardViewFree{this, "rewardViewFree"};
    Ref<RewardTrackRewardView> rewardViewPremium{this, "rewardViewPremium"};
    /// A dark cover over the lit rail.
    Ref<FilledGraphic> verticalFill{this, "verticalFill"};
    Ref<SceneObject> go_premiumLock{this, "go_premiumLock"};
    Ref<SceneObject> go_EnergyEffect{this, "go_EnergyEffect"};
    Ref<SceneObject> go_SparkEffect{this, "go_SparkEffect"};
};

/// Nudges an arrow to and fro beside a claim button.
class RewardTrackClaimButtonArrowBounce final : public Component {
public:
    void Play() { sequence.Restart(); }

private:
    void OnCreated() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { sequence.Pause(); }

    Setting<float> distance{this, "distance"};
    Sequence sequence;
};

} // namespace Tovrik
