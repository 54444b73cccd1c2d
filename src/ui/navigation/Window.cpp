/*
 * Slides a window in and out by tweening the anchors of its content, with an optional tint fading
 * alongside. Intro and outro first emit their started event, which sets the WindowSubElemTween
 * elements going, and then start the slide, whose end calls OnIntroFinished or OnOutroFinished.
 * Leaving is final: the first outro sets a flag that is not cleared again, and it ends with the
 * object's destruction.
 */
#include "ui/navigation/Window.h"

#include "engine/ObjectTweens.h"
#include "engine/widgets/GraphicTweens.h"

#include <utility>

namespace Tovrik {
namespace {

// The content fills its parent. The off-screen boxes are this unit square moved by one whole width
// or height.
constexpr Window::Anchors ON_SCREEN{{0, 0}, {1, 1}};
constexpr float TINT_FADE_OUT_SEC = 0.25f;
constexpr float DESTROY_DELAY_SEC = 0.05f;

} // namespace

// Up gives y from -1 to 0, one screen below. The intro starts from this box, but the outro ends in
// it, so a window whose exit is Up leaves downwards.
Window::Anchors Window::CalculateAnchorPosition(Direction direction)
{
    switch (direction) {
    case Direction::Up: return {{0, -1}, {1, 0}};
    case Direction::Down: return {{0, 1}, {1, 2}};
    case Direction::Left: return {{-1, 0}, {0, 1}};
    case Direction::Right: return {{1, 0}, {2, 1}};
    }
    return {};
}

void Window::OnCreated()
{
    for (const Handle<Button>& button : CloseBtns)
        button->Clicked().Subscribe([this] { navService->CloseWindow(); }).AddTo(Lifetime());
    // The template's own alpha is the goal of the fade-in, so it must be read before the intro
    // sets it to 0.
    if (tintImage)
        maxAlpha = tintImage->Alpha();
}

void Window::OnDestroy()
{
    introAnimStarted.OnCompleted();
    introAnimCompleted.OnCompleted();
    outroAnimStarted.OnCompleted();
}

void Window::PlayIntroAnim(bool replaceTransition)
{
    introAnimStarted.OnNext({});
    if (tintImage) {
        tintImage->SetAlpha(0);
        fade = TweenAlpha(tintImage, maxAlpha, ANIMATION_TIME_SEC);
    }
    const Direction from = replaceTransition ? *enterFromAndReplaceTransition : *enterFromTransition;
    Slide(CalculateAnchorPosition(from), ON_SCREEN, [this] { OnIntroFinished(); });
}

void Window::OnIntroFinished()
{
    // The window now hides the tint, so it need not be drawn. The outro switches it on again.
    if (tintImage && HideBackground)
        tintImage->SetActive(false);
    introAnimCompleted.OnNext({});
}

void Window::PlayOutroAnim(std::function<void()> onExitComplete, bool replace)
{
    // A window that is already on its way out carries on; only what follows it changes.
    onOutroFinished = std::move(onExitComplete);
    if (!std::exchange(leaving, true)) {
        // The intro may still be running, and its tweens would pull at the same anchors and alpha
        // as the outro's.
        StopTweens();
        // Clicks on this cover go to an empty handler, which keeps them from the content while it
        // slides away.
        SceneObject::Create("InputCover", content)->Clicked().Subscribe().AddTo(Lifetime());
        outroAnimStarted.OnNext({});
        if (tintImage) {
            if (HideBackground)
                tintImage->SetActive(true);
            fade = TweenAlpha(tintImage, 0, TINT_FADE_OUT_SEC);
        }
        const Direction to = replace ? *exitToAndReplaceTransition : *exitToTransition;
        Slide(ON_SCREEN, CalculateAnchorPosition(to), [this] { OnOutroFinished(); });
    }
    // A replacing window need not wait for the slide. The callback is used up here, so
    // OnOutroFinished later finds none unless another has been set.
    if (replace)
        RunExitCallback();
}

void Window::OnOutroFinished()
{
    Object().Destroy(DESTROY_DELAY_SEC);
    RunExitCallback();
}

void Window::RunExitCallback()
{
    // Emptied before the call, so it runs once, and a callback that sets a new one does not have
    // it wiped afterwards.
    if (const auto callback = std::exchange(onOutroFinished, {}))
        callback();
}

bool Window::HandleClose()
{
    // When the button's own handler asks to close the window, it means it.
    if (handleBackButton && overrideBackButton && !handingOver) {
        // The click may come back here through CloseWindow. With the flag set, that inner call
        // skips this branch and plays the outro instead of clicking again without end.
        handingOver = true;
        // Clears the flag when the scope is left. It goes through a handle because the click may
        // have destroyed the window.
        const Subscription reset([self = Handle<Window>(this)] {
            if (self)
                self->handingOver = false;
        });
        overrideBackButton->Click();
        return true;
    }
    PlayOutroAnim({}, false);
    return false;
}

void Window::StopTweens()
{
    fade.Kill();
    slideMin.Kill();
    slideMax.Kill();
}

void Window::Slide(Anchors from, Anchors to, std::function<void()> onComplete)
{
    content->SetAnchors(from.Min, from.Max);
    slideMin = TweenAnchorMin(content, to.Min, ANIMATION_TIME_SEC);
    // Both tweens last equally long, so one of them carries the callback; on both it would run
    // twice.
    slideMax = TweenAnchorMax(content, to.Max, ANIMATION_TIME_SEC).OnComplete(std::move(onComplete));
}

void WindowSubElemTween::OnCreated()
{
    const Handle<Window> window = Object().GetInParents<Window>();
    if (!window)
        return;
    window->IntroAnimStarted().Subscribe([this] { PlayIntro(); }).AddTo(Lifetime());
    window->OutroAnimStarted().Subscribe([this] { PlayOutro(); }).AddTo(Lifetime());
}

void WindowSubElemTween::Start()
{
    // The laid-out position is where the element rests. The start differs from it on one axis, set
    // from the element's size: resting at (30, 10) with size 200 by 80, Left starts at (-200, 10)
    // and Top at (30, 80).
    startAnchor = endAnchor = Object().AnchoredPosition();
    const Vector2 size = Object().Size();
    switch (*animStart) {
    case EAnimStart::Left: startAnchor.X = -size.X; break;
    case EAnimStart::Right: startAnchor.X = size.X; break;
    case EAnimStart::Top: startAnchor.Y = size.Y; break;
    case EAnimStart::Bottom: startAnchor.Y = -size.Y; break;
    }
    started = true;
    if (playIntroOnStart)
        PlayIntro();
}

void WindowSubElemTween::PlayIntro()
{
    // The window's intro starts before the element has been laid out and measured.
    playIntroOnStart = !started;
    if (!started)
        return;
    tween.Kill();
    Object().SetAnchoredPosition(startAnchor);
    tween = TweenAnchoredPosition(Object(), endAnchor, animDurationSec).SetDelay(startDelaySec);
}

void WindowSubElemTween::PlayOutro()
{
    // Drops an intro still waiting for Start, or the element would slide in while its window
    // leaves.
    playIntroOnStart = false;
    if (!started)
        return;
    tween.Kill();
    tween = TweenAnchoredPosition(Object(), startAnchor, animDurationSec);
}

} // namespace Tovrik
