#include "rewards/researchers/views/ResearcherEffectView.h"

#include "rewards/researchers/views/Paint.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void ResearcherEffectView::WireResearcherModel(const ResearcherModel& researcher,
                                               ResearcherEffectFormatting::EffectState state,
                                               bool isAtMaxLevel)
{
    const bool found = state != ResearcherEffectFormatting::EffectState::NotFound;
    const bool ready = state == ResearcherEffectFormatting::EffectState::UpgradeReady;
    const ResearcherEffectModel effect = ResearcherEffectFormatting::GetFormattedEffect(researcher, false);
    txt_EffectIcon->SetText(effect.EffectIcon);
    txt_CurrentEffect->SetText(effect.CurrentEffect);
    txt_NextEffect->SetText(effect.NextEffect);
    img_Arrow->SetActive(found && !isAtMaxLevel);
    txt_NextEffect->SetActive(found && !isAtMaxLevel);
    if (go_Automation)
        go_Automation->SetActive(researcher.ModType == ModType::GenManagerAndSpeedMult);

    const TextColorPtr& inactive = TovrikColors::DefaultRootInactiveTextColor;
    const TextColorPtr& current = found ? TovrikColors::DefaultRootTextWhite : inactive;
    Paint(txt_CurrentEffect, current);
    if (txt_Automation)
        Paint(txt_Automation, current);
    Paint(txt_NextEffect, ready ? TovrikColors::GreenTextColor : inactive);
    Paint(img_Arrow, ready ? TovrikColors::UpgradeTriColor : TovrikColors::RootTriColor);
}

} // namespace Tovrik
