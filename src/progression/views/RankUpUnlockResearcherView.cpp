/*
 * Fills a researcher's card and plays its entrance as one timed sequence: slide and fade in,
 * bounce, landing, lock break and, for rarer researchers, fire. SetData leaves the card
 * transparent and PlayMovementAnim makes it visible, so both are needed, in that order.
 */
#include "progression/views/RankUpUnlockResearcherView.h"

#include "engine/ObjectTweens.h"
#include "model/rewards/ResearcherModel.h"
#include "ui/audio/AudioController.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {

void RankUpUnlockResearcherView::SetData(const std::shared_ptr<ResearcherModel>& researcher)
{
    txt_HeroName->SetText(researcher->Name);
    txt_HeroDesc->SetText(
        ResearcherDescriptionFormatterBase::For(*researcher)->GetFormattedDescription(*researcher));
    txt_Rarity->SetText(ResearcherConstants::GetRarityName(researcher->Rarity));
    researcherEffectView->WireResearcherModel(*researcher, ResearcherEffectFormatting::EffectState::NotFound,
                                              false);
    img_Portrait->SetSprite(ThemeService::Instance().GetResearcher(researcher->Id));
    Object().SetProperty("rarityColor", RarityUtils::GetColor(researcher->Rarity));
    // Anyone rarer than the commonest burns once unlocked.
    burns = researcher->Rarity > Rarity::Common;
    Object().SetGroupAlpha(0);
}

void RankUpUnlockResearcherView::PlayMovementAnim(float duration, float startDelay)
{
    // A second call must not leave two sequences moving the same card.
    movementSequence.Kill();
    content->SetDisplacement({START_OFFSET, 0});

    // The reference appends to the stored member, so that a later call can kill these steps.
    Sequence& steps = movementSequence = Sequence(Lifetime());
    steps.AppendInterval(startDelay);
    steps.AppendCallback([this] { audioController->PlaySfxOneShot(*outroWooshSound); });
    steps.Append(TweenDisplacement(content, {}, duration).SetEase(Ease::Linear));
    // Join runs the fade beside the slide, in half the time: with a duration of 0.4 the card is
    // opaque after 0.2 seconds.
    steps.Join(TweenFade(Object(), 1, duration / 2).SetEase(Ease::Linear));
    steps.Append(TweenScale(card, 1.3f, 0.2f).SetEase(Ease::Linear));
    steps.Append(TweenScale(card, 1, 0.15f).SetEase(Ease::Linear));
    steps.AppendCallback([this] { Land(); });
    steps.AppendInterval(0.4f);
    steps.AppendCallback([this] { BreakLock(); });
    // The padlock falls for one second from BreakLock. Half a second of waiting and half of fading
    // make it vanish just as the fall ends.
    steps.AppendInterval(0.5f);
    steps.Append(TweenFade(img_UnlockIcon, 0, 0.5f).SetEase(Ease::Linear));
    // The fire waits until the padlock is gone.
    steps.OnComplete([this] { img_FireEffect->SetActive(burns); });
}

void RankUpUnlockResearcherView::Land()
{
    audioController->PlaySfxOneShot(*thudSound);
    audioController->PlaySfxOneShot(*rareResearcherSound);
    img_SmokeCloudBehindEffect->SetActive(true);
    img_SmokeCloudBehindEffect->Play();
}

void RankUpUnlockResearcherView::BreakLock()
{
    audioController->PlaySfxOneShot(*snd_LockBreak);
    img_LightningUnlockEffect->SetActive(true);
    img_LightningUnlockEffect->Play();
    // These two tweens stand outside the sequence, so they run beside its next steps and are not
    // stopped by killing it.
    TweenDisplacement(img_UnlockIcon, {0, -100}, 1).SetEase(Ease::Linear);
    TweenRotation(img_UnlockIcon, 90, 1).SetEase(Ease::Linear);
}

} // namespace Tovrik
