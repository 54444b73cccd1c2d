/*
 * Moves one reward card in and out with tween sequences. SetData must come first, since it places
 * the card, picks the landing sound and stores the index reported later. PlayMovementAnim then
 * brings the card in and ends in OnLanded, and PlayOutro takes it away. Both keep their sequence
 * in currentSequence, which is how a press can speed up the one that is running.
 */
#include "rewards/capsules/views/GachaRewardView.h"

#include "engine/ObjectTweens.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "ui/audio/AudioController.h"

namespace Tovrik {
namespace {

constexpr float HURRIED_TIME_SCALE = 10;

} // namespace

void GachaRewardView::OnCreated()
{
    Input::PointerPressed()
        .Subscribe([this] { currentSequence.SetTimeScale(HURRIED_TIME_SCALE); })
        .AddTo(Lifetime());
}

void GachaRewardView::SetData(const ViewData& data, int slotIndex)
{
    index = slotIndex;
    rewardTypeSound = SoundOf(data);

    cardContainer->DestroyChildren();
    SceneObject& card = data.RewardCardView->Object();
    card.SetParent(cardContainer);
    card.SetLocalPosition({});
    card.SetScale(1);
    // Keeps the card invisible at its slot until the fade in PlayMovementAnim.
    Object().SetGroupAlpha(0);
}

std::string GachaRewardView::SoundOf(const ViewData& data) const
{
    switch (data.CapsuleRewardType) {
    case CapsuleRewardType::Comrade: return comradeSound;
    case CapsuleRewardType::Science: return scienceSound;
    case CapsuleRewardType::Gold: return goldSound;
    case CapsuleRewardType::Researcher:
        if (data.Rarity == Rarity::Epic || data.Rarity == Rarity::Event || data.Rarity == Rarity::Supreme)
            return rareResearcherSound;
        break;
    case CapsuleRewardType::Default: break;
    }
    // An empty name makes OnLanded play the thud alone.
    return {};
}

void GachaRewardView::PlayMovementAnim(Vector2 destination, float duration, float startDelay, float timeScale)
{
    currentSequence.Kill();
    currentSequence = Sequence(Lifetime());
    // With a duration of 0.4 and a delay of 0.2, the move takes 0.28 s beside a 0.2 s fade and a
    // 0.2 s swell. The 0.15 s settle follows, so OnLanded runs at 0.63 s. Swell and settle do not
    // scale with the duration.
    currentSequence.AppendInterval(startDelay)
        .AppendCallback([this] { audio->PlaySfxOneShot(*outroWooshSound); })
        .Append(TweenLocalPosition(Object(), destination, 0.7f * duration).SetEase(Ease::OutCubic))
        .Join(TweenFade(Object(), 1, 0.5f * duration))
        .Join(TweenScale(cardContainer, 1.3f, 0.2f))
        .Append(TweenScale(cardContainer, 1, 0.15f))
        .AppendCallback([this] { OnLanded(); })
        .SetTimeScale(timeScale);
}

void GachaRewardView::OnLanded()
{
    smokeCloudBehindEffect->Play();
    if (!rewardTypeSound.empty())
        audio->PlaySfxOneShot(rewardTypeSound);
    audio->PlaySfxOneShot(*thudSound);
    rewardRevealed.OnNext(index);
}

Sequence GachaRewardView::PlayOutro(float delay, Vector2 worldDestination)
{
    currentSequence = Sequence(Lifetime());
    return currentSequence.AppendInterval(delay).Append(
        TweenPosition(Object(), worldDestination, 0.1f).SetEase(Ease::InCubic));
}

} // namespace Tovrik
