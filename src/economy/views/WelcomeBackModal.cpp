#include "economy/views/WelcomeBackModal.h"

#include "core/NumberFormat.h"
#include "core/extensions/Countdown.h"
#include "events/ILteStateService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/events/LteModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/RankModel.h"
#include "runtime/MessageBroker.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void WelcomeBackModal::Wire(TimeSpan timeAway, double earnings, std::function<void()> completion)
{
    onComplete = std::move(completion);
    MessageBroker::Default()->Receive<TutorialEvent>().Subscribe([this] { CloseModal(); }).AddTo(Lifetime());
    btn_Continue->Clicked().Subscribe([this, earnings] { OnContinue(earnings); }).AddTo(Lifetime());

    txt_OfflineTime->SetText(ToCountdown(timeAway));
    txt_EarnedComrades->SetText(NumberFormat::Convert(earnings, 999'999));
    img_Comrades->SetSprite(iconService->GetIcon(balanceModel->MiscBalance.PrimaryResourceId));
    gameModel->Rank
        .Select([this](const std::shared_ptr<RankModel>& rank) {
            const bool finished = rank->IsMaxRank && gameModel->BalanceType == BalanceType::Lte;
            return finished ? Translate("tradeitem.max") : std::to_string(rank->Rank);
        })
        .BindTo(txt_Rank)
        .AddTo(Lifetime());

    const bool town = gameModel->BalanceType == BalanceType::Evergreen;
    txt_RankEventLabel->SetText(town ? Translate("welcomebackmodal.lbl_rank") : "");
    txt_EventRemainingTime->SetActive(!town);
    if (!town)
        ShowEvent();
}

void WelcomeBackModal::ShowEvent()
{
    lteStateService->MonitoredLte()
        .Switch([this](const std::shared_ptr<LteModel>& event) -> Observable<std::int64_t> {
            if (!event)
                return {};
            txt_RankEventLabel->SetText(Translate(event->ThemeId + ".name"));
            return event->TicksRemaining;
        })
        .Select([](std::int64_t ticks) { return ToCountdown(ticks); })
        .BindTo(txt_EventRemainingTime)
        .AddTo(Lifetime());
}

void WelcomeBackModal::OnContinue(double earnings)
{
    ParticleCanvas::CreateInstance()
        ->Init(img_Comrades->GetSprite())
        .SetStartTarget(txt_EarnedComrades->Object())
        .SetEndTarget(ParticleCanvas::Targets::TOP_BAR_COMRADE)
        .SetRewardAmount(earnings)
        .SetParticleAudioClip(audioController->GetClip(aud_ParticleSound))
        .SetAnimationAudioClip(audioController->GetClip(aud_RewardSound))
        .Animate();
    CloseModal();
}

void WelcomeBackModal::OnOutroFinished()
{
    ModalBase::OnOutroFinished();
    if (const auto completion = std::exchange(onComplete, {}))
        completion();
}

} // namespace Tovrik
