#include "progression/views/MissionView.h"

#include "core/NumberFormat.h"
#include "engine/ObjectTweens.h"
#include "engine/widgets/GraphicTweens.h"
#include "guidance/TutorialTarget.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "progression/RewardIcons.h"
#include "progression/views/MissionClaimConfirmationView.h"
#include "runtime/Rounding.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

/// Mission amounts are shortened above this.
constexpr double AMOUNT_LIMIT = 999'999;

} // namespace

std::string MissionAmountText(double amount)
{
    return NumberFormat::Convert(amount, AMOUNT_LIMIT);
}

std::string MissionProgressText(std::string_view format, const MissionModel& mission, float progress)
{
    const double threshold = mission.UnlockCondition->Threshold;
    return Format(format, MissionAmountText(RoundHalfEven(threshold * progress)),
                  MissionAmountText(threshold));
}

void MissionView::OnCreated()
{
    btn_Info->Clicked()
        .Merge(btn_Claim->Clicked())
        .Subscribe([this] { ConfirmClaimMission(); })
        .AddTo(Lifetime());
    LocalizationService::Instance()
        ->LocalizationChangedSecond()
        .Subscribe([this] { ShowName(); })
        .AddTo(Lifetime());
    StopReveal();
}

void MissionView::WireData(const std::shared_ptr<MissionModel>& mission)
{
    if (mission == currentMission)
        return;
    StopReveal();
    currentMission = mission;
    Object().SetName(mission->Id);
    ShowName();
    img_ResourceIcon->SetSprite(iconService->GetIcon(*mission));
    img_RewardIcon->SetSprite(iconService->GetIcon(RewardIconId(mission->Reward, *gachaService)));
    progressUpdates = mission->Progress->Subscribe([this](float progress) { ShowProgress(progress); });
    if (mission->IsNewMission)
        PlayReveal();
    tutorialTargets = {TutorialTarget::Assign(btn_Claim->Object(), mission->Id + " Claim Button"),
                       TutorialTarget::Assign(*trn_VisualContainer, mission->Id + " Info Button")};
}

void MissionView::ConfirmClaimMission()
{
    navigationService->CreateModal<MissionClaimConfirmationView>().IfOpened(
        [this](MissionClaimConfirmationView& view) { view.WireData(currentMission); });
}

void MissionView::Release()
{
    currentMission = nullptr;
    progressUpdates.Dispose();
    StopReveal();
    for (const auto& target : std::exchange(tutorialTargets, {}))
        target->Unregister();
    SetActive(false);
}

void MissionView::ShowName()
{
    if (currentMission)
        txt_MissionName->SetText(Translate(Format("mission.{0}.simplename", currentMission->Token)));
}

void MissionView::ShowProgress(float progress)
{
    btn_Claim->SetActive(progress >= 1);
    go_InProgressState->SetActive(progress < 1);
    img_Progress->SetFillAmount(progress);
    txt_Progress->SetText(MissionProgressText("{0} / {1}", *currentMission, progress));
}

void MissionView::PlayReveal()
{
    trn_VisualContainer->SetScale(0);
    img_NewMissionEffect->SetAlpha(0);

    reveal = Sequence(Lifetime());
    reveal.AppendInterval(ANIMATE_IN_DELAY_SEC);
    reveal.AppendCallback([this] {
        img_SmokeEffect->SetActive(true);
        img_SmokeEffect->Play();
        audioController->PlaySfxOneShot(*newMissionAudioClip);
    });
    reveal.Append(TweenScale(trn_VisualContainer, 1, ANIMATE_IN_TIME_SEC).SetEase(Ease::OutElastic));
    reveal.AppendCallback([this] {
        img_NewMissionEffect->SetActive(true);
        img_NewMissionEffect->Play();
    });
    reveal.Append(TweenAlpha(img_NewMissionEffect, 1, NEW_MISSION_ANIM_TIME / 2));
    reveal.Append(TweenAlpha(img_NewMissionEffect, 0, NEW_MISSION_ANIM_TIME / 2));
    reveal.OnComplete([this] { StopReveal(); });
}

void MissionView::StopReveal()
{
    reveal.Kill();
    trn_VisualContainer->SetScale(1);
    img_SmokeEffect->SetActive(false);
    img_NewMissionEffect->SetActive(false);
}

} // namespace Tovrik
