#pragma once

#include "engine/widgets/Label.h"
#include "rewards/researchers/ResearcherDescriptions.h"

namespace Tovrik {

/// A researcher's power now and at the next level. Templates place it as the kit type `ResearcherEffect`.
class ResearcherEffectView final : public Component {
public:
    void WireResearcherModel(const ResearcherModel& researcher, ResearcherEffectFormatting::EffectState state,
                             bool isAtMaxLevel);

private:
    Ref<Label> txt_EffectIcon{this, "txt_EffectIcon"};
    Ref<Label> txt_CurrentEffect{this, "txt_CurrentEffect"};
    Ref<Label> txt_NextEffect{this, "txt_NextEffect"};
    Ref<Graphic> img_Arrow{this, "img_Arrow"};
    OptionalRef<SceneObject> go_Automation{this, "go_Automation"};
    OptionalRef<Label> txt_Automation{this, "txt_Automation"};
};

} // namespace Tovrik
