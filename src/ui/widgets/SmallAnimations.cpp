/*
 * Moves, scales, turns and colours objects, either by computing a value from the clock in each
 * `Update` or by handing the work to tweens. Where an effect must be undone or repeated, the state
 * at rest is read before the first change, and later steps start from that copy. Killing the
 * running tween comes before writing the rest value back, so that the two do not compete.
 */
#include "ui/widgets/SmallAnimations.h"

#include "engine/Clock.h"
#include "engine/EngineRandom.h"
#include "engine/ObjectTweens.h"
#include "engine/widgets/GraphicTweens.h"

#include <cmath>

namespace Tovrik {
namespace {

/// Runs from 0 to `length` and back as `distance` grows.
float PingPong(double distance, float length)
{
    // `fmod` by zero would give NaN and spoil the scale on this axis.
    if (length == 0)
        return 0;
    const double span = std::abs(length);
    // With length 0.1 and distance 0.15 the remainder is 0.15, which lies 0.05 past the turning
    // point, so the result is 0.05 on the way back. The sign of `length` is put back last, so a
    // target below the original size works too.
    return std::copysign(static_cast<float>(span - std::abs(std::fmod(distance, 2 * span) - span)), length);
}

} // namespace

void Pulse::Update()
{
    const Vector2 difference = *scaleTo - *originalSize;
    const double distance = Clock::Seconds() * speed;
    Object().SetScale(*originalSize +
                      Vector2{PingPong(distance, difference.X), PingPong(distance, difference.Y)});
}

void Pulse::OnDestroy()
{
    // Still empty if the object goes before `Start` has run; then there is no size to restore.
    if (originalSize)
        Object().SetScale(*originalSize);
}

void PunchScale::Punch()
{
    // Turning auto-kill off keeps a finished tween for the next punch, which restarts it instead
    // of building another.
    if (tween.IsActive())
        tween.Restart();
    else
        tween = TweenPunchScale(target ? target : Handle(Object()), size, duration, 0, 0).SetAutoKill(false);
}

void RawImageAnimation::Update()
{
    const double turns = Clock::Seconds() * speed;
    // The whole turns are dropped while still in double precision, so the scroll stays smooth
    // however long the clock has run. At 1.5 turns the corner is half of `uvTarget`.
    const Vector2 corner = *uvTarget * static_cast<float>(turns - std::floor(turns));
    image->SetUvRect({corner.X, corner.Y, 1, 1});
}

void Rotate::Update()
{
    // The remainder keeps the stored angle small: 350 plus 20 becomes 10. A negative angle stays
    // negative.
    Object().SetRotation(std::fmod(Object().Rotation() + angle * speed * Clock::DeltaSeconds(), 360.0f));
}

void TweenAnchors::OnEnable()
{
    if (*activationEvent == ActivationEvent::Enabled)
        Animate();
}

void TweenAnchors::Start()
{
    if (*activationEvent == ActivationEvent::Started)
        Animate();
}

void TweenAnchors::Animate()
{
    const std::optional<Ease> curve = ParseEase(*ease);
    // Thrown before anything is touched, so a misspelt ease leaves the anchors and running tweens
    // as they were.
    if (!curve)
        throw SceneError("[" + *ease + "] of " + Object().Path() + " is not an ease");
    KillTweens(Object());
    Object().SetAnchors(startAnchorMin, startAnchorMax);
    TweenAnchorMin(Object(), endAnchorMin, duration).SetEase(*curve);
    TweenAnchorMax(Object(), endAnchorMax, duration).SetEase(*curve);
}

void ImagePulseColor::OnEnable()
{
    // Read at each enabling, so a colour set while the component was disabled becomes the new one
    // to return to.
    originalColor = image->GetColor();
    tween = TweenColor(image, color, duration).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void ImagePulseColor::OnDisable()
{
    tween.Kill();
    if (image)
        image->SetColor(originalColor);
}

void LerpImageColor::Update()
{
    // Each frame covers a share of what is left, so the drift slows as it nears the target. The
    // cap at 1 stops a long frame from overshooting.
    if (targetColor)
        target->SetColor(
            Lerp(target->GetColor(), *targetColor, std::min(Clock::DeltaSeconds() * speed, 1.0f)));
}

void AnimatedImageRandomPlayTimer::Start()
{
    if (!image)
        image = Require<QelAnimatedSpriteImage>();
    delayRemaining = EngineRandom::Range(*minimumDelay, *maximumDelay);
}

void AnimatedImageRandomPlayTimer::Update()
{
    delayRemaining -= Clock::DeltaSeconds();
    if (delayRemaining > 0)
        return;
    image->NumLoops = EngineRandom::Range(*minimumLoops, *maximumLoops + 1);
    image->CopyPropertiesToMaterial();
    image->Play();
    // Counted from the start of this playback, so the pause may run out while the loops are still
    // playing.
    delayRemaining = EngineRandom::Range(*minimumDelay, *maximumDelay);
}

void Bounce::Play()
{
    constexpr Vector2 HOP{0, 9};
    // Brings the object back to rest first; otherwise a second call in mid-hop would take the
    // raised position as `origin`.
    Stop();
    origin = Object().Displacement();
    sequence = Sequence(Lifetime())
                   .Append(TweenDisplacement(Object(), origin + HOP, 0.5f).SetEase(Ease::OutQuad))
                   .Append(TweenDisplacement(Object(), origin, 0.3f).SetEase(Ease::InQuad))
                   .SetLoops(Tween::FOREVER);
}

void Bounce::Stop()
{
    // Without a running hop `origin` is unset or out of date, and writing it would displace the
    // object.
    if (!sequence.IsActive())
        return;
    sequence.Kill();
    Object().SetDisplacement(origin);
}

void CharacterIdleAnimation::Start()
{
    originPosition = tfrm_Character->Displacement();
    originScale = tfrm_Character->Scale();
    originOpacity = img_Shadow->Alpha();
    Animate(delay);
}

void CharacterIdleAnimation::Animate(float pause)
{
    const auto move = [this](Vector2 position, Vector2 shadowScale, float shadowOpacity, Ease ease) {
        sequence.Append(TweenDisplacement(tfrm_Character, position, animTime).SetEase(ease))
            .Join(TweenScale(img_Shadow->Object(), shadowScale, animTime).SetEase(ease))
            .Join(TweenAlpha(img_Shadow, shadowOpacity, animTime).SetEase(ease));
    };
    sequence.Kill();
    sequence = Sequence(Lifetime()).AppendInterval(pause);
    move(originPosition + positionOffset, shadowScaleTarget, shadowOpacityTarget, Ease::InCubic);
    move(originPosition, originScale, originOpacity, Ease::OutCubic);
    // A new sequence for each hop, and not an endless loop, keeps `delay` out of the repeats. With
    // a delay of 2 and an `animTime` of 0.5 the first round takes 3 seconds and later ones 1.
    sequence.OnComplete([this] { Animate(0); });
}

} // namespace Tovrik
