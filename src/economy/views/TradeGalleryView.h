#pragma once

#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/effects/ParticleCanvasTarget.h"

namespace Tovrik {

class IconService;
class TradeGalleryViewModel;

/// The trade window.
class TradeGalleryView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Windows/TradeGallery";
    static constexpr const char* TIME_HACK_ICON = "timehack_1";

private:
    void Start() override;

    Setting<Template> go_TradeItemTemplate{this, "go_TradeItemTemplate"};
    Ref<SceneObject> go_TimeHacks{this, "go_TimeHacks"};
    Ref<SceneObject> trn_GridLayout{this, "trn_GridLayout"};
    Ref<Button> btn_TimeHackButton{this, "btn_TimeHackButton"};
    Ref<Label> txt_ComradePerSecond{this, "txt_ComradePerSecond"};
    Ref<Image> img_PrimaryResource{this, "img_PrimaryResource"};
    Ref<Image> img_TimeHackIcon{this, "img_TimeHackIcon"};
    Ref<Button> btn_TradeBuyMultiplier{this, "btn_TradeBuyMultiplier"};
    Ref<Label> txt_TradeBuyMultiplier{this, "btn_TradeBuyMultiplier/txt_Label"};
    Ref<ParticleCanvasTarget> particleCanvasTarget{this, "img_PrimaryResource"};
    Injected<TradeGalleryViewModel> viewModel{this};
    Injected<IconService> iconService{this};
};

} // namespace Tovrik
