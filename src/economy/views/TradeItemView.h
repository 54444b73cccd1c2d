#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/views/BadgeViews.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class AudioController;
class IconService;
class ParticleCanvas;
class ParticleCanvasTarget;
class TradeItemViewModel;
struct ResourceModel;

/// One card of the trade window. Its button repeats while held; a glow comes up with the first purchase of
/// a burst, and fades with a cheer shortly after the last.
class TradeItemView final : public Component {
public:
    static constexpr int MAX_PARTICLE_COUNT = 18;
    static constexpr float TIME_DELAY_BEFORE_REPEAT_PURCHASING = 0.2f;
    static constexpr float BUY_REPEAT_INTERVAL = 0.12f;
    static constexpr float POINTER_DOWN_TIMEOUT = 0.4f;
    static constexpr float GLOW_FADE_TIME = 1;

    Injected<TradeItemViewModel> ViewModel{this};
    /// Where the hired crew flies to.
    Handle<ParticleCanvasTarget> ParticleTarget;

private:
    void OnCreated() override;
    void OnDestroy() override;

    void BindTexts();
    void ShowLayout(bool canAfford, bool atMaxLevel);
    void ShowResource(const std::shared_ptr<ResourceModel>& resource);
    void OnBuyClicked();
    void FlyCrew(double reward);
    void BeginBurst();
    void EndBurst();

    Ref<Image> img_ResourceIconPurchase{this, "img_ResourceIconPurchase"};
    Ref<Image> img_ResourceIcon{this, "img_ResourceIcon"};
    Ref<Image> img_PrimaryResourceIcon{this, "img_PrimaryResourceIcon"};
    Ref<Image> img_PrimaryResourceIconClaimable{this, "img_PrimaryResourceIconClaimable"};
    Ref<FilledGraphic> img_Progress{this, "go_Progress/img_Fill"};
    Ref<QelAnimatedSpriteImage> img_GlowEffect{this, "img_GlowEffect"};
    Ref<SceneObject> go_PayoutLayout{this, "go_PayoutLayout"};
    Ref<SceneObject> go_Progress{this, "go_Progress"};
    Ref<SceneObject> go_Purchasable{this, "go_Purchasable"};
    Ref<SceneObject> go_Max{this, "go_Max"};
    Ref<Button> btn_Buy{this, "btn_Buy"};
    Ref<BadgeView> comp_BadgeView{this, "comp_BadgeView"};
    Ref<Label> txt_ResourceName{this, "txt_ResourceName"};
    Ref<Label> txt_ProgressDesc{this, "go_Progress/txt_Label"};
    Ref<Label> txt_ResourceCost{this, "txt_ResourceCost"};
    Ref<Label> txt_ComradeReward{this, "txt_ComradeReward"};
    Ref<Label> txt_ComradeRewardClaimable{this, "txt_ComradeRewardClaimable"};
    Setting<std::string> snd_ButtonClick{this, "snd_ButtonClick"};
    Setting<std::string> snd_ButtonClickComplete{this, "snd_ButtonClickComplete"};
    Setting<std::string> snd_ComradeCheer{this, "snd_ComradeCheer"};
    Injected<IconService> iconService{this};
    Injected<AudioController> audioController{this};

    std::vector<Handle<ParticleCanvas>> particleCanvases;
    Tween glowFade;
    /// Runs while a burst of purchases lasts.
    Subscription burstTimeout;
};

} // namespace Tovrik
