/*
 * Presents one reward at a time: its card pops in, the details fade in, a payment flies as
 * particles into a counter, and the continue button plays the exit and calls back. Both show
 * methods start with `BeginReward`, which winds up the previous reward, then let `RevealCard`
 * create `cardSequence` and append their own steps to it. `PrepareCounter` parks a payment in
 * `pendingPayment` and `SpawnParticles` takes it out, so it is paid out once however many steps
 * ask for it.
 */
#include "rewards/grant/views/RewardDetailsView.h"

#include "core/NumberFormat.h"
#include "engine/ObjectTweens.h"
#include "model/BalanceModel.h"
#include "model/economy/ResourceModel.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/TovrikColors.h"

#include <cmath>

namespace Tovrik {

void RewardDetailsView::OnCreated()
{
    ModalBase::OnCreated();
    btn_Continue->Clicked().Subscribe([this] { PlayExit(); }).AddTo(Lifetime());
    // Hurries only `cardSequence`; the counter, the exit and the progress bar run on tweens of
    // their own and keep their pace.
    Input::PointerPressed().Subscribe([this] { cardSequence.SetTimeScale(HURRIED_SPEED); }).AddTo(Lifetime());
}

void RewardDetailsView::ShowCurrencyDetails(const std::string& currencyId, const std::string& name,
                                            std::shared_ptr<Sprite> icon, double before, double after,
                                            Handle<RewardCardView> cardView, bool initialDelay,
                                            std::function<void()> onComplete)
{
    BeginReward(cardView, std::move(onComplete));
    effectView->SetActive(false);
    progressView->SetActive(false);
    img_RarityBanner->SetActive(false);

    const double amount = after - before;
    const auto resource = Resources::TryGet(currencyId);
    const bool isTimeHack = resource && resource->CurrencyCode == "TH";
    // Exactly one takes the singular name, any other amount the plural. The currency id is filled
    // into the key before it is translated.
    const char* timeHackToken = amount == 1 ? "store.bundleitem.{0}.name" : "store.bundleitem.{0}.plural";
    txt_Name->SetText(isTimeHack ? Translate(Format(timeHackToken, currencyId)) : name);
    txt_Description->SetText("");
    card->ShowCurrencyForRewardDetailsView(icon, currencyId, isTimeHack, amount);

    PrepareCounter(currencyId, {icon, before, amount, ""});
    RevealCard(initialDelay);
    // Has to follow `RevealCard`, which replaces `cardSequence`; a step appended earlier would
    // land on the old one.
    cardSequence.Append(TweenFade(go_Currency, 1, TWEEN_TIME_SLICE)).OnComplete([this] { SpawnParticles(); });
}

void RewardDetailsView::ShowResearcherDetails(const std::shared_ptr<ResearcherModel>& researcher, int before,
                                              int after, int requested, Handle<RewardCardView> cardView,
                                              bool initialDelay, std::function<void()> onComplete,
                                              double scienceBefore, int sciencePaid,
                                              std::shared_ptr<Sprite> scienceIcon)
{
    using ResearcherEffectFormatting::EffectState;
    BeginReward(cardView, std::move(onComplete));
    effectView->SetActive(true);
    progressView->SetActive(true);
    img_RarityBanner->SetActive(true);

    const Rarity rarity = researcher->Rarity;
    const bool atMaxLevel = researcherService->IsResearcherAtMaxLevel(*researcher);
    const bool ready = researcherService->IsLevelUpReady(*researcher, after);
    Paint(img_RarityBanner, RarityUtils::GetTriColor(rarity));
    txt_Rarity->SetText(ResearcherConstants::GetRarityName(rarity));
    Paint(txt_Rarity, RarityUtils::GetTextColor(rarity, false));
    txt_Name->SetText(researcher->Name);
    txt_Description->SetText(
        ResearcherDescriptionFormatterBase::For(*researcher)->GetFormattedDescription(*researcher));
    card->ShowResearcherForRewardDetailsView(researcher, before, requested, after);
    effectView->WireResearcherModel(*researcher, ready ? EffectState::UpgradeReady : EffectState::InProgress,
                                    atMaxLevel);

    RevealCard(initialDelay);
    if (sciencePaid > 0) {
        PrepareCounter(balanceModel->MiscBalance.SoftCurrencyId,
                       {scienceIcon, scienceBefore, static_cast<double>(sciencePaid), ""});
        cardSequence.Append(TweenFade(go_Currency, 1, TWEEN_TIME_SLICE));
    }
    // At the maximum level this pays out the science. When the bar overshoots, a step further down
    // has already taken the payment and this call does nothing, as it does when no science was
    // paid.
    cardSequence.OnComplete([this] { SpawnParticles(); });

    const bool isEvergreen = balanceModel->IsEvergreen;
    if (atMaxLevel)
        return progressView->SetDataMaxState(requested, sciencePaid, isEvergreen, rarity);

    progressView->SetData(before, researcherService->GetNumCardsForNextResearcherLevel(*researcher), rarity);
    // Wrapped in a callback so that the count starts when the sequence gets there. `TweenCountTo`
    // returns at once, which is why the sequence needs intervals of the same length to wait for
    // it.
    const auto countTo = [this](int count) {
        return [this, count] { progressView->TweenCountTo(count, PROGRESS_TWEEN_TIME); };
    };
    // Without science the bar runs straight to `after`. Otherwise, with `after` 10 and `requested`
    // 5, it climbs to 15, the particles leave, and it falls back to 10.
    if (sciencePaid <= 0) {
        cardSequence.AppendCallback(countTo(after));
        return;
    }
    // The bar overshoots, and the surplus then drains out of it as science.
    cardSequence.AppendCallback(countTo(after + requested))
        .AppendInterval(PROGRESS_TWEEN_TIME)
        .AppendCallback([this] { SpawnParticles(); })
        .AppendCallback(countTo(after))
        .AppendInterval(PROGRESS_TWEEN_TIME)
        .AppendCallback([=, this] { progressView->ShowConvertedCards(requested, sciencePaid, isEvergreen); });
}

void RewardDetailsView::BeginReward(Handle<RewardCardView> cardView, std::function<void()> onComplete)
{
    // Dropped before the sequence is completed, since completion can run `SpawnParticles`, which
    // would then launch the previous reward's payment.
    pendingPayment.reset();
    cardSequence.Complete();
    counterTween.Kill();
    // Particles of the previous reward may still be in flight; the new number makes their arrival
    // callback do nothing, so they cannot restart the counter with an old payment.
    ++sequenceCounter;
    onRewardComplete = std::move(onComplete);
    card = cardView;
    card->SetActive(true);
    go_Currency->SetActive(false);
}

void RewardDetailsView::RevealCard(bool initialDelay)
{
    // Hidden until the reveal's last step, after the details have faded in.
    btn_Continue->SetActive(false);
    go_Info->SetGroupAlpha(0);
    SceneObject& face = card->Object();
    face.SetParent(go_CardContainer);
    face.SetDisplacement({});
    face.SetScale(0);

    cardSequence = Sequence(Lifetime());
    if (initialDelay)
        cardSequence.AppendInterval(INITIAL_ANIM_DELAY_SEC);
    cardSequence
        .AppendCallback([this] {
            img_Smoke->SetActive(true);
            img_Smoke->Play();
            audioController->PlaySfxOneShot("card.thud");
        })
        .Append(TweenScale(face, 1, CARD_REVEAL_TWEEN_TIME).SetEase(Ease::OutElastic))
        .Append(TweenFade(go_Info, 1, TWEEN_TIME_SLICE))
        .AppendCallback([this] { btn_Continue->SetActive(true); });
}

void RewardDetailsView::PrepareCounter(const std::string& currencyId, Payment payment)
{
    // Science and gold have a particle package of their own, while `SPECOPS_RESOURCE_ID` changes
    // only the sound. Any other currency keeps the general package and the sound it came with; if
    // that is empty, `SpawnParticles` passes no clip.
    const char* package = "Resource";
    if (currencyId == balanceModel->MiscBalance.SoftCurrencyId) {
        payment.Sound = "reward.science";
        package = "Science";
    } else if (currencyId == ResourceConstants::GOLD_ID) {
        payment.Sound = "reward.gold";
        package = "Gold";
    } else if (currencyId == ResourceConstants::SPECOPS_RESOURCE_ID) {
        payment.Sound = "reward.points";
    }
    go_Currency->SetActive(true);
    // Active but transparent, ready for the fade that the show methods append.
    go_Currency->SetGroupAlpha(0);
    img_CurrencyIcon->SetSprite(payment.Icon);
    // Truncated rather than rounded, as in `CountUp`, so 12.9 starts as 12.
    txt_Counter->SetText(NumberFormat::Convert(std::trunc(payment.Before)));
    particleTarget->AnimationPackage = ParticleCanvasSparkSettings::Load(package);
    const ThemedTextColorStyle& style = particleTarget->AnimationPackage->TextColorStyle;
    Paint(txt_Counter, style ? style.GetThemedTextColor() : TovrikColors::DefaultRootTextWhite);
    // Moved last, because the lines above still read the icon and the starting amount from it.
    pendingPayment = std::move(payment);
}

void RewardDetailsView::SpawnParticles()
{
    const std::optional<Payment> payment = std::exchange(pendingPayment, std::nullopt);
    if (!payment)
        return;
    const auto canvas = ParticleCanvas::CreateInstance();
    particleCanvas = canvas->Object();
    // One particle per whole unit, up to `MAX_PARTICLE_COUNT`: an amount of 2.7 sends 2, while the
    // reward amount stays 2.7. The counter waits for the first particle to arrive, and the
    // callback holds its own copy of the payment since `pendingPayment` is already empty.
    canvas->Init(payment->Icon)
        .SetStartTarget(card->Object())
        .SetEndTarget(particleTarget)
        .SetParticleCount(static_cast<int>(std::clamp<double>(payment->Amount, 0, MAX_PARTICLE_COUNT)))
        .SetRewardAmount(payment->Amount)
        .SetAnimationAudioClip(payment->Sound.empty() ? nullptr : audioController->GetClip(payment->Sound))
        .AddFirstParticleAtDestinationListener(Lifetime().Guard([this, payment, reward = sequenceCounter] {
            if (reward == sequenceCounter)
                CountUp(*payment);
        }))
        .Animate();
}

void RewardDetailsView::CountUp(const Payment& payment)
{
    // With 100 before and an amount of 25 it runs from 100 to 125. The tween is kept so that
    // `BeginReward` can kill it.
    counterTween = Tweens::Number(
        Lifetime(), payment.Before, payment.Before + payment.Amount, PARTICLE_EMISSION_TIME,
        [this](double amount) { txt_Counter->SetText(NumberFormat::Convert(std::trunc(amount))); });
}

void RewardDetailsView::PlayExit()
{
    // Completed first, so that no remaining step can show the button again after it is hidden.
    // Completion may also spawn a particle canvas, which the check below then destroys.
    cardSequence.Complete();
    btn_Continue->SetActive(false);
    if (particleCanvas)
        particleCanvas->Destroy();
    audioController->PlaySfxOneShot("whoosh");

    // The card is a child of the container, so the exit point is converted to the container's
    // space.
    const Vector2 exit = go_CardContainer->ToLocal(go_CardExit->Position());
    Sequence(Lifetime())
        .Append(TweenDisplacement(card->Object(), exit, TWEEN_TIME_SLICE).SetEase(Ease::InCubic))
        .Join(TweenFade(go_Info, 0, TWEEN_TIME_SLICE))
        .Join(TweenFade(go_Currency, 0, TWEEN_TIME_SLICE))
        .OnComplete([this] {
            card->SetActive(false);
            card->Object().SetDisplacement({});
            // Taken out before it is called: the callback may show the next reward and store a new
            // one, which clearing afterwards would wipe. The card is put away first for the same
            // reason, as `BeginReward` replaces `card`.
            if (const auto callback = std::exchange(onRewardComplete, {}))
                callback();
        });
}

} // namespace Tovrik
