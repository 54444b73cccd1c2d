/*
 * Plays one-off effects made of sprite sheets on one canvas that they share. CreateAnimation picks
 * a template by its type's name, builds the canvas if there is none, places the effect on it and
 * calls Setup. Setup works out when the last sheet ends and subscribes Tick to the timer. From
 * then on Tick starts each sheet when its delay has passed and destroys the effect at the end.
 */
#include "ui/effects/ForegroundAnimationService.h"

#include "core/TimerService.h"
#include "engine/EngineLog.h"
#include "engine/Template.h"
#include "runtime/Format.h"
#include "runtime/Scheduler.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/ScreenAdaptation.h"

namespace Tovrik {
namespace {

using AnimType = ForegroundAnimationService::ForegroundAnimType;

/// The sheets play by the frame clock, so they get a little longer than they should need.
constexpr float GRACE_SECONDS = 0.1f;

std::string NameOf(AnimType type)
{
    switch (type) {
    case AnimType::ExplosionAnimation: return "ExplosionAnimation";
    case AnimType::RingSmokeAnimation: return "RingSmokeAnimation";
    }
    throw std::invalid_argument(
        Format("[ForgroundAnimationService] Invalid animation type ({0}.)", static_cast<int>(type)));
}

} // namespace

ForegroundAnimationService::ForegroundAnimationService(std::shared_ptr<TimerService> timerService)
    : timer(timerService->GetTimer(TimerService::Timer::Standard))
{}

void ForegroundAnimationService::CreateAnimation(ForegroundAnimType type, AnimatedColorPtr color,
                                                 Vector2 worldPosition, Vector2 localScale)
{
    // Captures its arguments by value, since it may run a frame after the call has returned. The
    // canvas is tested again for the same reason: it may be gone by then.
    const auto play = [=, this] {
        if (!animationCanvas)
            return;
        const auto animation = Template::Require(EXPLOSION_ANIMATION_TEMPLATE_PATH + NameOf(type))
                                   .Instantiate<ForegroundAnimation>(animationCanvas);
        animation->Object().SetPosition(worldPosition);
        animation->Object().SetScale(localScale);
        animation->Setup(color, timer);
    };
    if (animationCanvas) {
        // A fault in an effect must not keep the caller from granting what it celebrates.
        EngineLog::Guard("Playing a foreground animation", play);
    } else {
        animationCanvas = CanvasBuilderHelper::BuildCanvas(CANVAS_OBJECT_NAME, CANVAS_LAYER);
        Scheduler::AfterFrames(1, play).AddTo(lifetime);
    }
}

ForegroundAnimData ForegroundAnimData::FromValue(const Value& value)
{
    return {.AnimatedSpriteImage = value["image"].As<Handle<QelAnimatedSpriteImage>>(),
            .StartDelay = value["startDelay"].Or(0.0f),
            .IsTinted = value["isTinted"].Or(false)};
}

void ForegroundAnimation::Setup(const AnimatedColorPtr& color, const Observable<TimeSpan>& timer)
{
    for (ForegroundAnimData& entry : *animationSequence) {
        QelAnimatedSpriteImage& image = *entry.AnimatedSpriteImage;
        // The object is destroyed before the throw, or an effect that never got its ticks would
        // stay on the canvas.
        if (image.NumLoops == 0) {
            Object().Destroy();
            throw SceneError("[ForegroundAnimation] Looping animations are not supported.");
        }
        if (entry.IsTinted && color)
            image.SetColorTheme(*color);
        entry.Started = false;
        // Two loops of 12 frames at 24 frames a second last 1 second. With a delay of 0.1 the
        // sheet ends at 1.1, and the effect at 1.2 with the grace.
        const float length =
            static_cast<float>(image.NumLoops * image.TotalFrames) / static_cast<float>(*image.Fps);
        // The sheet that starts last need not be the one that ends last.
        finalTime = std::max(finalTime, length + entry.StartDelay);
    }
    finalTime += GRACE_SECONDS;
    ticks = timer.Subscribe(
        Lifetime().Guard([this](TimeSpan elapsed) { Tick(static_cast<float>(elapsed.TotalSeconds())); }));
}

void ForegroundAnimation::Tick(float seconds)
{
    timePast += seconds;
    // Started is set only once the delay has passed, because the left test is made first. One long
    // tick may start several sheets.
    for (ForegroundAnimData& entry : *animationSequence)
        if (entry.StartDelay <= timePast && !std::exchange(entry.Started, true))
            entry.AnimatedSpriteImage->Play();
    if (timePast >= finalTime) {
        ticks.Dispose();
        Object().Destroy();
    }
}

} // namespace Tovrik
