#pragma once

#include "engine/Component.h"
#include "runtime/Time.h"
#include "ui/theme/ThemeAssets.h"

#include <memory>
#include <vector>

namespace Tovrik {

class QelAnimatedSpriteImage;
class TimerService;

/// Plays a one-off effect anywhere on the screen, in a layer above the game's windows.
class ForegroundAnimationService {
public:
    enum class ForegroundAnimType { ExplosionAnimation = 0, RingSmokeAnimation = 1 };

    static constexpr const char* CANVAS_OBJECT_NAME = "AnimationCanvas";
    static constexpr const char* EXPLOSION_ANIMATION_TEMPLATE_PATH = "Animations/";
    static constexpr int CANVAS_LAYER = 24;

    explicit ForegroundAnimationService(std::shared_ptr<TimerService> timerService);

    /// The first of a scene shows a frame late, since the layer is built for it. Without a colour the
    /// effect keeps its own.
    void CreateAnimation(ForegroundAnimType type, AnimatedColorPtr color, Vector2 worldPosition,
                         Vector2 localScale = {1, 1});
    void Dispose() { lifetime.Dispose(); }

private:
    Observable<TimeSpan> timer;
    Handle<SceneObject> animationCanvas;
    Lifetime lifetime;
};

/// One picture of a `ForegroundAnimation`: `{ image: img_Smoke, startDelay: 0.1, isTinted: true }`.
struct ForegroundAnimData {
    static ForegroundAnimData FromValue(const Value& value);

    Handle<QelAnimatedSpriteImage> AnimatedSpriteImage;
    float StartDelay = 0;
    bool IsTinted = false;
    bool Started = false;
};

/// Starts its sprite sheets one after another by game time, and destroys itself after the last.
class ForegroundAnimation final : public Component {
public:
    /// Throws `SceneError` if one of the sheets would loop for ever.
    void Setup(const AnimatedColorPtr& color, const Observable<TimeSpan>& timer);

private:
    void Tick(float seconds);

    Setting<std::vector<ForegroundAnimData>> animationSequence{this, "animationSequence"};
    float timePast = 0;
    float finalTime = 0;
    Subscription ticks;
};

} // namespace Tovrik
