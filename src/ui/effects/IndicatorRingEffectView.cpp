/*
 * Drives the opacity of a ring through a cycle of states. TriggerPulse sets the colours and picks
 * the state to go on from; Update counts fadeTimer down, derives the opacity from it and moves
 * from FadingIn through On, FadingOut and Hidden to Off.
 */
#include "ui/effects/IndicatorRingEffectView.h"

#include "engine/Clock.h"

namespace Tovrik {

void IndicatorRingEffectView::TriggerPulse(Color color)
{
    TriggerPulse(ThemedAnimatedSpriteColor{color, color});
}

void IndicatorRingEffectView::TriggerPulse(const ThemedAnimatedSpriteColor& color)
{
    pulseColor = color.Tint;
    glowColor = color.Glow;
    ApplyColors();

    switch (fadeState) {
    case FadeState::Off:
        SetActive(true);
        VFX_Effect->Play();
        [[fallthrough]];
    case FadeState::Hidden: return Enter(FadeState::FadingIn, fadeInTime);
    // The fade goes on undisturbed; the pulse has only changed the colours.
    case FadeState::FadingIn: return;
    case FadeState::On: return Enter(FadeState::On, fadeDelay);
    // Goes on from the opacity reached. At 0.75 with a fadeInTime of 0.2, 0.05 seconds are left,
    // and Update gets 1 - 0.05 / 0.2 = 0.75 again, so nothing jumps.
    case FadeState::FadingOut: return Enter(FadeState::FadingIn, fadeInTime * (1 - currAlpha));
    }
}

void IndicatorRingEffectView::Start()
{
    // A ring that begins inactive starts after its first pulse, whose colours must stand.
    if (fadeState != FadeState::Off)
        return;
    pulseColor = VFX_Effect->GetColor();
    ApplyColors();
}

void IndicatorRingEffectView::Update()
{
    if (fadeState == FadeState::Off)
        return;

    fadeTimer = std::max(fadeTimer - Clock::DeltaSeconds(), 0.0f);
    // A fade without length counts as finished, which also avoids dividing by zero.
    const auto shareLeft = [this](float whole) { return whole > 0 ? std::min(fadeTimer / whole, 1.0f) : 0; };
    currAlpha = fadeState == FadeState::On          ? 1
                : fadeState == FadeState::FadingIn  ? 1 - shareLeft(fadeInTime)
                : fadeState == FadeState::FadingOut ? shareLeft(fadeOutTime)
                                                    : 0;
    ApplyColors();
    if (fadeTimer > 0)
        return;

    switch (fadeState) {
    case FadeState::FadingIn: return Enter(FadeState::On, fadeDelay);
    case FadeState::On: return Enter(FadeState::FadingOut, fadeOutTime);
    case FadeState::FadingOut: return Enter(FadeState::Hidden, inactivityDelayBeforeDeactivating);
    case FadeState::Hidden:
    // Off is set as well as the object hidden, so that the next pulse activates it and plays the
    // picture again.
    case FadeState::Off: Enter(FadeState::Off, 0); return SetActive(false);
    }
}

void IndicatorRingEffectView::Enter(FadeState state, float seconds)
{
    fadeState = state;
    fadeTimer = seconds;
}

void IndicatorRingEffectView::ApplyColors()
{
    VFX_Effect->SetColorTheme({pulseColor.WithAlpha(currAlpha), glowColor.WithAlpha(currAlpha)});
}

} // namespace Tovrik
