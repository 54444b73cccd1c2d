/*
 * Plays the level-up celebration on a view that is reused. `Show` fills in the texts and resets
 * what the animation changes, then a wipe covers the screen and its callback starts the sequence.
 * The sequence runs the caller's level-up, reveals the target and swaps the old power for the new
 * one, and ends by offering the close button. `Hide` fades the content, removes the wipe and
 * reports to the caller.
 */
#include "rewards/researchers/views/ResearcherUpgradeCelebrationView.h"

#include "core/NumberFormat.h"
#include "engine/ObjectTweens.h"
#include "engine/widgets/GraphicTweens.h"
#include "rewards/researchers/ResearcherDescriptions.h"
#include "rewards/researchers/views/Paint.h"
#include "runtime/Errors.h"
#include "ui/audio/AudioController.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

using View = ResearcherUpgradeCelebrationView;

// A percentage power of 0.25 is formatted as 25 with a percent sign. Multipliers up to and
// including 9999 are written out; 12000 goes through `NumberFormat::Convert`.
std::string QuantityText(ModType type, double power)
{
    // Hours of produce are not a factor: "x1" would read as no gain at all.
    if (type == ModType::GachaResourcePayoutMultiplier)
        return ResearcherEffectFormatting::GetFormattedPower(type, power);
    if (ResearcherEffectFormatting::IsPercentage(type))
        return Format(View::PERCENTAGE_FORMAT, ResearcherEffectFormatting::GeneralNumber(power * 100));
    if (power > View::POWER_FORMAT_MAX)
        return Format(View::MULTIPLIER_FORMAT, NumberFormat::Convert(power, View::POWER_FORMAT_MAX));
    return Format(View::MULTIPLIER_FORMAT, ResearcherEffectFormatting::GeneralNumber(power));
}

} // namespace

void View::OnCreated()
{
    // A press speeds up the sequence of that moment. `PlaySequence` assigns a new one, so the
    // hurry doesn't carry over to the next celebration.
    Input::PointerPressed().Subscribe([this] { sequence.SetTimeScale(HURRIED_SPEED); }).AddTo(Lifetime());
    btn_Close->Clicked().Subscribe([this] { Hide(); }).AddTo(Lifetime());
}

// Both powers come from the caller, because the level rises only later, under the wipe. The
// researcher is read during this call and not kept for the sequence.
void View::Show(const ResearcherModel& researcher, double currentPower, double nextLevelPower,
                std::function<void()> onVerticalWipeComplete, std::function<void()> onSequenceComplete)
{
    // Finished before the resets below, so that an older run can't overwrite the new starting
    // values.
    sequence.Complete();
    onComplete = std::move(onSequenceComplete);
    SetActive(true);
    btn_Close->SetActive(false);
    // Undoes the fade of the last `Hide`.
    go_View->SetGroupAlpha(1);

    const auto formatter = ResearcherDescriptionFormatterBase::For(researcher);
    img_TargetIcon->SetSprite(formatter->GetTargetIcon(researcher));
    txt_TargetName->SetText(formatter->GetTargetName(researcher));
    txt_Description->SetText(formatter->GetFormattedDescription(researcher));
    txt_EffectName->SetText(ResearcherConstants::GetResearcherModTypeTranslation(researcher));
    txt_EffectIcon->SetText(ResearcherEffectFormatting::GetFormattedIcon(researcher));
    txt_EffectQuantity->SetText(QuantityText(researcher.ModType, currentPower));
    Paint(txt_EffectQuantity, TovrikColors::DefaultRootTextWhite);
    nextLevelPowerTxt = QuantityText(researcher.ModType, nextLevelPower);

    go_Info->SetGroupAlpha(0);
    go_Top->SetGroupAlpha(0);
    go_IconEffect->SetGroupAlpha(0);
    img_Smoke->SetActive(false);
    img_TargetIcon->Object().SetScale(0);
    txt_EffectQuantity->Object().SetScale(1);

    img_Wipe->Show(Lifetime().Guard([this, onVerticalWipeComplete = std::move(onVerticalWipeComplete)] {
        PlaySequence(onVerticalWipeComplete);
    }));
    audioController->PlaySfxOneShot("researcher.open");
}

// The callback is captured by value, since the sequence outlives this call and the reference with
// it.
void View::PlaySequence(const std::function<void()>& onVerticalWipeComplete)
{
    // The steps add up to 2.8 seconds: eight of 0.3 and the delay of 0.4. At triple speed that is
    // about 0.93.
    sequence = Sequence(Lifetime());
    // The banner comes in while the covered screen waits for the level-up, so that no frame stays empty.
    sequence.Append(TweenFade(go_Top, 1, VERT_WIPE_OPEN_DELAY))
        .AppendCallback([onVerticalWipeComplete] {
            // Whatever the level-up does, the player must get a way out.
            if (onVerticalWipeComplete)
                Guarded([&] { onVerticalWipeComplete(); });
        })
        .AppendCallback([this] {
            img_Smoke->SetActive(true);
            img_Smoke->Play();
            audioController->PlaySfxOneShot("researcher.target");
        })
        .Append(TweenScale(img_TargetIcon->Object(), 1, TARGET_ICON_TWEEN_DURATION).SetEase(Ease::OutElastic))
        .Append(TweenFade(go_Info, 1, TEXT_ANIM_INTERVAL))
        .AppendInterval(UPGRADE_TEXT_DELAY)
        .Append(TweenAlpha(txt_EffectQuantity, 0, TEXT_ANIM_INTERVAL))
        .AppendCallback([this] {
            // The text changes while its alpha is 0, so the swap isn't seen. Full alpha with scale
            // 0 then lets the new number grow to 1.5 instead of fading in; `Show` sets the scale
            // back to 1.
            txt_EffectQuantity->SetText(nextLevelPowerTxt);
            Paint(txt_EffectQuantity, TovrikColors::GreenTextColorLarge);
            txt_EffectQuantity->SetAlpha(1);
            txt_EffectQuantity->Object().SetScale(0);
        })
        .AppendInterval(TEXT_ANIM_INTERVAL)
        .AppendCallback([this] { audioController->PlaySfxOneShot("researcher.levelup"); })
        .Append(TweenScale(txt_EffectQuantity->Object(), NEW_EFFECT_SCALE, TEXT_ANIM_INTERVAL)
                    .SetEase(Ease::OutBounce))
        .AppendInterval(TEXT_ANIM_INTERVAL)
        .AppendCallback([this] { audioController->PlaySfxOneShot("researcher.fire"); })
        .Append(TweenFade(go_IconEffect, 1, TEXT_ANIM_INTERVAL))
        .OnComplete([this] { btn_Close->SetActive(true); });
}

void View::Hide()
{
    // Taken away first, so that a second click can't start another fade.
    btn_Close->SetActive(false);
    TweenFade(go_View, 0, FADE_OUT_DURATION).OnComplete([this] {
        img_Wipe->Hide(Lifetime().Guard([this] { SetActive(false); }));
        audioController->PlaySfxOneShot("whoosh");
        // Emptied before the call, so the callback runs once, and one that calls `Show` again
        // doesn't have its new callback wiped out afterwards.
        if (const auto callback = std::exchange(onComplete, {}))
            callback();
    });
}

} // namespace Tovrik
