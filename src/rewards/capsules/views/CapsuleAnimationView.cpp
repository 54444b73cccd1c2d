/*
 * Plays a capsule's drop, opening and colour pulse as tweens on its root, halves and loose parts.
 * The drop and the opening both begin with `Reset`, which kills what is running and puts the parts
 * back to rest, so either can follow the other at any point. Both share `PlayShake`. Tints go
 * through `SetColor`, which keeps the current colour for the tweens to start from.
 */
#include "rewards/capsules/views/CapsuleAnimationView.h"

#include "engine/ObjectTweens.h"
#include "ui/audio/AudioController.h"

namespace Tovrik {
namespace {

// A factor on the tween's speed: a second that is left passes in a tenth of a second.
constexpr float HURRIED_TIME_SCALE = 10;

// Converts capsule units to canvas units: `Units(0, 2)` is 160 canvas units up the y axis.
Vector2 Units(float x, float y)
{
    return Vector2{x, y} * CapsuleAnimationView::CANVAS_UNITS_PER_UNIT;
}

} // namespace

void CapsuleAnimationView::OnCreated()
{
    // Collected once, so a graphic added under the root later is not tinted by `SetColor`.
    graphics = capsuleRoot->GetAllInChildren<Graphic>();
}

void CapsuleAnimationView::PlayDropAnimation(float startOffsetY, float delay, std::function<void()> onLanded)
{
    Reset();
    // This must follow `Reset`, which zeroes the displacement. The fall then tweens back to zero,
    // the rest position.
    capsuleRoot->SetDisplacement(Units(0, startOffsetY));

    dropSequence = Sequence(Lifetime());
    // The callback sits between the fall and the shake, which is what ties it to the impact. With
    // a delay of 0.2 the fall starts after 0.25 seconds and lands at 0.85.
    dropSequence.AppendInterval(delay + 0.05f)
        .Append(TweenDisplacement(capsuleRoot, {}, 0.6f).SetEase(Ease::InCubic))
        .AppendCallback(std::move(onLanded));
    PlayShake(0.3f, dropSequence);
}

void CapsuleAnimationView::PlayOpenAnimation(std::function<void()> onOpened,
                                             std::vector<Handle<QelAnimatedSpriteImage>> effects)
{
    Reset();

    openingSequence = Sequence(Lifetime());
    openingSequence.AppendInterval(0.05f);
    PlayShake(0.8f, openingSequence);
    // The squash waits 0.6 seconds and takes 0.2, so it ends together with the root's shake of
    // 0.8.
    openingSequence.Join(TweenScale(capsuleRoot, {1, 0.6f}, 0.2f).SetDelay(0.6f))
        .AppendCallback([effects = std::move(effects)] {
            for (const auto& effect : effects)
                effect->Play();
        })
        .Append(TweenScale(capsuleRoot, 1, 0.1f))
        .Join(TweenDisplacement(capsuleLeft, Units(-2, 0), 0.05f))
        .Join(TweenDisplacement(capsuleRight, Units(2, 0), 0.05f));
    // Not every capsule has a lock. It flies up and fades out here, and `Reset` brings its alpha
    // back to 1.
    if (capsuleLock)
        openingSequence.Join(TweenDisplacement(capsuleLock, Units(0, 2), 0.1f))
            .Join(TweenFade(capsuleLock, 0, 0.1f));

    // The halves rest apart for 0.2 seconds before `onOpened` and the flight. Darkening takes 1
    // second against 0.6 for the flight, and the root is switched off only after both.
    openingSequence.AppendCallback([this] { audio->PlaySfxOneShot(*openingSound); })
        .AppendInterval(0.2f)
        .AppendCallback(std::move(onOpened))
        .Append(TweenDisplacement(capsuleLeft, Units(-9, -1.5f), 0.6f).SetEase(Ease::InCubic))
        .Join(TweenDisplacement(capsuleRight, Units(9, -1.5f), 0.6f).SetEase(Ease::InCubic))
        .Join(TweenColorTo(Color::Black(), 1))
        .AppendCallback([this] { capsuleRoot->SetActive(false); });
}

void CapsuleAnimationView::PlayShake(float duration, Sequence sequence)
{
    // The root's shake is appended and the loose parts join it, so they start together. For a
    // duration of 0.3 the parts shake for 0.3 / 0.8 = 0.375 seconds.
    sequence.Append(
        TweenShakePosition(capsuleRoot, Units(0.05f, 0.3f), duration, 15, 10).SetEase(Ease::Linear));
    for (const Handle<SceneObject>& part : LooseParts())
        sequence.Join(TweenShakeRotation(part, part == capsuleLock ? 40 : 30, duration / 0.8f, 10, 90));
}

void CapsuleAnimationView::PlayColorPulse(Color color)
{
    // A pulse still running would go on writing its own colour over the new one.
    colorPulseTween.Kill();
    SetColor(color);
    colorPulseTween = TweenColorTo(Color::White(), 1).SetEase(Ease::OutCubic);
}

void CapsuleAnimationView::Complete()
{
    // Speeding up instead of jumping to the end keeps the remaining callbacks, `onOpened` among
    // them, in their order. The drop is not hurried.
    openingSequence.SetTimeScale(HURRIED_TIME_SCALE);
    colorPulseTween.SetTimeScale(HURRIED_TIME_SCALE);
}

void CapsuleAnimationView::Reset()
{
    // The tweens are killed before the parts are moved, or they would displace them again on the
    // next step.
    dropSequence.Kill();
    openingSequence.Kill();
    colorPulseTween.Kill();

    std::vector<Handle<SceneObject>> parts = LooseParts();
    parts.insert(parts.end(), {capsuleRoot, capsuleLeft, capsuleRight});
    for (const Handle<SceneObject>& part : parts) {
        part->SetDisplacement({});
        part->SetRotation(0);
        part->SetScale(1);
        part->SetGroupAlpha(1);
    }
    // A finished opening leaves the root inactive, so a capsule that is used again has to be
    // switched back on.
    capsuleRoot->SetActive(true);
    SetColor(Color::White());
}

void CapsuleAnimationView::SetColor(Color color)
{
    currentColor = color;
    for (const Handle<Graphic>& graphic : graphics)
        graphic->SetTint(color);
}

Tween CapsuleAnimationView::TweenColorTo(Color color, float seconds)
{
    // The tween reads and writes one colour for the whole capsule, starting from whatever
    // `SetColor` stored last.
    return Tweens::To(
        Lifetime(), [this] { return currentColor; }, [this](Color value) { SetColor(value); }, color,
        seconds);
}

std::vector<Handle<SceneObject>> CapsuleAnimationView::LooseParts() const
{
    std::vector<Handle<SceneObject>> parts{capsuleLock, handleLeft, handleRight};
    // The lock and the handles are optional; dropping the absent ones here spares the callers a
    // null check.
    std::erase_if(parts, [](const Handle<SceneObject>& part) { return !part; });
    return parts;
}

} // namespace Tovrik
