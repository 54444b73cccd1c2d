/*
 * Plays a purchase celebration after a delay: an explosion at the object's centre, then icons
 * flying from the object to a target chosen by currency.
 */
#include "ui/effects/StoreItemParticleCelebrationView.h"

#include "model/BalanceModel.h"
#include "runtime/Scheduler.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ForegroundAnimationService.h"
#include "ui/effects/ParticleCanvas.h"

namespace Tovrik {

void StoreItemParticleCelebrationView::Animate(const std::string& currencyId,
                                               std::shared_ptr<Sprite> currencyIcon, double rewardAmount,
                                               float delaySeconds)
{
    // The arguments are captured by value because the call has returned by the time the delay
    // ends. Tying the wait to the lifetime cancels it if the view goes first.
    Scheduler::After(TimeSpan::FromSeconds(delaySeconds), [=, this] {
        Celebrate(currencyId, currencyIcon, rewardAmount);
    }).AddTo(Lifetime());
}

void StoreItemParticleCelebrationView::Celebrate(const std::string& currencyId,
                                                 const std::shared_ptr<Sprite>& icon, double amount)
{
    foregroundAnimationService->CreateAnimation(
        ForegroundAnimationService::ForegroundAnimType::ExplosionAnimation, animationColorStyle->GetColor(),
        Object().WorldRect().Center());

    // For any other currency both stay empty and are passed on like that.
    AudioClipPtr sound;
    std::string target;
    if (currencyId == balanceModel->MiscBalance.SoftCurrencyId) {
        sound = audioController->GetClip(scienceSound);
        target = ParticleCanvas::Targets::TOP_BAR_SCIENCE;
    } else if (currencyId == "gold") {
        sound = audioController->GetClip(goldSound);
        target = ParticleCanvas::Targets::TOP_BAR_GOLD;
    }
    // The amount is clamped before the conversion, so a huge one cannot overflow the integer.
    // Buying 1500 sends 20 icons, but the reward amount passed on is still 1500.
    ParticleCanvas::CreateInstance()
        ->Init(icon)
        .SetStartTarget(Object())
        .SetEndTarget(target)
        .SetParticleCount(static_cast<int>(std::clamp<double>(amount, 0, MAX_PARTICLE_COUNT)))
        .SetRewardAmount(amount)
        .SetAnimationAudioClip(sound)
        .Animate();
}

} // namespace Tovrik
