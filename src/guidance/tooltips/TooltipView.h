#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guidance/tooltips/TooltipService.h"

namespace Tovrik {

struct TooltipLine {
    std::string Text;
    std::shared_ptr<Sprite> Icon;
};

/// A bubble over a control. Once the layout has sized it, it moves clear of the screen's edges while its
/// arrow stays on the control.
class TooltipView final : public Component {
public:
    /// Lines beyond the template's slots are not shown; those beyond the colours keep the template's.
    void BuildTooltip(const std::vector<TooltipLine>& lines,
                      const std::vector<Observable<TextColorPtr>>& colors);
    void BuildTooltip(const std::string& text, float maxWidth);

private:
    void Start() override { PositionCheck(); }
    void PositionCheck();

    Refs<Image> img_Icons{this, "img_Icons"};
    Refs<Label> txt_Info{this, "txt_Info"};
    Ref<SceneObject> tfm_TooltipPosition{this, "tfm_TooltipPosition"};
    Tovrik::Lifetime textDisposables;
};

/// Makes the button on its object open a tooltip, which the template describes with the fields of
/// `TooltipRequest` (the id as `tooltipId`).
class TooltipSpawnerComponent final : public Component {
public:
    TooltipService::ShowTooltip ShowTooltip;

private:
    void OnCreated() override;

    Setting<std::string> tooltipId{this, "tooltipId"};
    Setting<TooltipType> tooltipType{
        this,
        "tooltipType",
        TooltipType::Text,
        {"Text", "MultilineText", "IconAndText", "GeneratorTooltip", "IndustryIconAndText"}};
    Setting<std::vector<std::string>> textComponent{this, "textComponent"};
    Setting<std::vector<std::string>> iconIds{this, "iconIds"};
    Setting<std::vector<ThemedTextColorStyle>> infoColourStyle{this, "infoColourStyle"};
    Setting<float> maxWidth{this, "maxWidth", 440};
    Injected<TooltipService> tooltipService{this};
};

} // namespace Tovrik
