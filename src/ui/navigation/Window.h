#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

/// Sits on the root of every full-screen window and slides its `content` in and out. The screen's own view
/// is a second component beside it.
class Window : public Component {
public:
    static constexpr float ANIMATION_TIME_SEC = 0.333f;

    /// Where the content lies while it is away. `Up` and `Down` name the way it travels when it enters: it
    /// comes up from below the screen, or down from above it.
    enum class Direction { Up, Down, Left, Right };

    struct Anchors {
        Vector2 Min;
        Vector2 Max;
    };

    Refs<Button> CloseBtns{this, "closeBtns"};
    Setting<std::string> WindowName{this, "windowName"};
    /// It covers the whole screen, so nothing below it need be drawn.
    Setting<bool> HideBackground{this, "hideBackground", true};

    Observable<Unit> IntroAnimStarted() const { return introAnimStarted; }
    Observable<Unit> IntroAnimCompleted() const { return introAnimCompleted; }
    Observable<Unit> OutroAnimStarted() const { return outroAnimStarted; }

    void PlayIntroAnim(bool replaceTransition);
    /// `onExitComplete` runs when it is gone; with `replace`, at once.
    void PlayOutroAnim(std::function<void()> onExitComplete, bool replace);
    /// Starts the outro, or returns true after handing the matter to the window's own back button.
    bool HandleClose();

    static Anchors CalculateAnchorPosition(Direction direction);

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    struct DirectionSetting : Setting<Direction> {
        DirectionSetting(Component* owner, const char* name)
            : Setting(owner, name, Direction::Up, {"Up", "Down", "Left", "Right"})
        {}
    };

    void StopTweens();
    void Slide(Anchors from, Anchors to, std::function<void()> onComplete);
    void OnIntroFinished();
    void OnOutroFinished();
    void RunExitCallback();

    DirectionSetting enterFromTransition{this, "enterFromTransition"};
    DirectionSetting enterFromAndReplaceTransition{this, "enterFromAndReplaceTransition"};
    DirectionSetting exitToTransition{this, "exitToTransition"};
    DirectionSetting exitToAndReplaceTransition{this, "exitToAndReplaceTransition"};
    Ref<SceneObject> content{this, "content"};
    OptionalRef<Graphic> tintImage{this, "tintImage"};
    Setting<bool> handleBackButton{this, "handleBackButton"};
    OptionalRef<Button> overrideBackButton{this, "overrideBackButton"};
    Injected<INavigationService> navService{this};

    Subject<Unit> introAnimStarted;
    Subject<Unit> introAnimCompleted;
    Subject<Unit> outroAnimStarted;
    std::function<void()> onOutroFinished;
    float maxAlpha = 1;
    bool leaving = false;
    bool handingOver = false;
    Tween fade;
    Tween slideMin;
    Tween slideMax;
};

/// Slides one element of a window in from an edge shortly after the window, and out again with it.
class WindowSubElemTween final : public Component {
public:
    enum class EAnimStart { Left, Right, Top, Bottom };

private:
    void OnCreated() override;
    void Start() override;
    void PlayIntro();
    void PlayOutro();

    Setting<EAnimStart> animStart{this, "animStart", EAnimStart::Left, {"Left", "Right", "Top", "Bottom"}};
    Setting<float> startDelaySec{this, "startDelaySec", 0.25f};
    Setting<float> animDurationSec{this, "animDurationSec", 0.25f};

    bool started = false;
    bool playIntroOnStart = false;
    Tween tween;
    Vector2 startAnchor;
    Vector2 endAnchor;
};

} // namespace Tovrik
