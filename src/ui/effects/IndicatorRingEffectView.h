#pragma once

#include "ui/theme/ThemeAssets.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

/// A crackling ring that fades in when something happens to what it surrounds, holds, and fades out. It
/// stays active a while longer, so that quick pulses do not restart its picture. The kit has it as
/// `IndicatorRing`.
class IndicatorRingEffectView final : public Component {
public:
    enum class FadeState { On = 0, Hidden = 1, FadingIn = 2, FadingOut = 3, Off = 4 };

    /// One colour for the ring and its glow.
    void TriggerPulse(Color color);
    void TriggerPulse(const ThemedAnimatedSpriteColor& color);

private:
    void Start() override;
    void Update() override;

    void Enter(FadeState state, float seconds);
    void ApplyColors();

    Ref<QelAnimatedSpriteImage> VFX_Effect{this, "img_Ring"};
    Setting<float> fadeInTime{this, "fadeInTime", 0.2f};
    Setting<float> fadeOutTime{this, "fadeOutTime", 0.4f};
    Setting<float> fadeDelay{this, "fadeDelay", 0.5f};
    Setting<float> inactivityDelayBeforeDeactivating{this, "inactivityDelayBeforeDeactivating", 2.5f};

    Color pulseColor;
    Color glowColor = Color::Clear();
    float fadeTimer = 0;
    float currAlpha = 0;
    FadeState fadeState = FadeState::Off;
};

} // namespace Tovrik
