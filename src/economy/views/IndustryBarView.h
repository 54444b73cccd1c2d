#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "guidance/tooltips/TooltipView.h"
#include "progression/views/BadgeViews.h"
#include "ui/effects/ParticleCanvasTarget.h"

namespace Tovrik {

class AudioController;
class GameModel;
class IconService;
class IndustryViewModel;
struct IndustryModel;

/// The tab of one industry. The open tab is wide, and shows the amount on hand or what is still locked.
class IndustryTabView final : public Component {
public:
    void WireData(std::shared_ptr<IndustryModel> industry);
    void SetWidths(float baseWidth, float maxWidth);
    void AdjustLayout(bool selected);
    void PlaySFX();

    Ref<Toggle> Tgl_Toggle{this};

private:
    Ref<TooltipSpawnerComponent> comp_TooltipSpawner{this, "tooltipButtonGraphic"};
    Ref<Image> go_Icon{this, "go_Icon"};
    Ref<SceneObject> go_Lock{this, "go_Lock"};
    Ref<Label> txt_Qty{this, "txt_Qty"};
    Ref<Label> txt_IndustryName{this, "txt_IndustryName"};
    Ref<IndustryBadgeView> industryBadgeView{this, "industryBadgeView"};
    Ref<IndustryReadyBadgeView> industryReadyBadgeView{this, "industryReadyBadgeView"};
    Ref<ParticleCanvasTarget> particleCanvasTarget{this, "emblem"};
    Injected<IndustryViewModel> viewModel{this};
    Injected<GameModel> gameModel{this};
    Injected<IconService> iconService{this};
    Injected<AudioController> audioController{this};

    std::shared_ptr<IndustryModel> industryModel;
};

/// The row of industry tabs. The first opens at the start, and again at each rank-up of the town.
class IndustryBarView final : public Component {
    void Start() override;
    /// Follows the window's width.
    void Update() override;

    Refs<IndustryTabView> industryTabViews{this, "industryTabViews"};
    Setting<float> explandedTabWidth{this, "explandedTabWidth"};
    Injected<GameModel> gameModel{this};

    float barWidth = 0;
};

/// The active industry's name, and the amount on hand of what it produces.
class ActiveIndustryView final : public Component {
    void Start() override;

    Ref<Label> txt_Industry{this, "txt_Industry"};
    Ref<Label> txt_OnHand{this, "txt_OnHand"};
    Ref<Label> txt_Resource{this, "txt_Resource"};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
