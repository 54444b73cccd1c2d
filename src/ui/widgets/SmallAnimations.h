#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

// Idle and attention animations that a template attaches without any code in its view.

namespace Tovrik {

/// Swells to `scaleTo` and back for ever, at `speed` scale units a second.
class Pulse final : public Component {
    void Start() override { originalSize = Object().Scale(); }
    void Update() override;
    void OnDestroy() override;

    Setting<float> speed{this, "speed", 0.5f};
    Setting<Vector2> scaleTo{this, "scaleTo", {1.1f, 1.1f}};
    std::optional<Vector2> originalSize;
};

/// Makes `target`, or its own object, swell for a moment. A second punch starts the first one over.
class PunchScale final : public Component {
public:
    void Punch();

private:
    Setting<Vector2> size{this, "punchSize", {1, 1}};
    Setting<float> duration{this, "duration", 0.2f};
    OptionalRef<SceneObject> target{this, "target"};
    Tween tween;
};

/// Scrolls the picture of the image on its object by `uvTarget`, `speed` times a second.
class RawImageAnimation final : public Component {
    void Update() override;

    Ref<Image> image{this};
    Setting<float> speed{this, "speed", 1};
    Setting<Vector2> uvTarget{this, "uvTarget"};
};

/// Turns its object anticlockwise by `angle` times `speed` degrees a second.
class Rotate final : public Component {
    void Update() override;

    Setting<float> angle{this, "angle"};
    Setting<float> speed{this, "speed", 1};
};

/// Slides its object from one pair of fractional anchors to another.
class TweenAnchors final : public Component {
public:
    enum class ActivationEvent { None, Enabled, Started };

    void Animate();

private:
    void OnEnable() override;
    void Start() override;

    Setting<ActivationEvent> activationEvent{
        this, "activationEvent", ActivationEvent::None, {"None", "Enabled", "Started"}};
    Setting<float> duration{this, "duration"};
    Setting<std::string> ease{this, "ease", "OutQuad"};
    Setting<Vector2> startAnchorMin{this, "startAnchorMin"};
    Setting<Vector2> endAnchorMin{this, "endAnchorMin"};
    Setting<Vector2> startAnchorMax{this, "startAnchorMax"};
    Setting<Vector2> endAnchorMax{this, "endAnchorMax"};
};

/// Takes the graphic on its object to `pulseColor` and back for as long as it is enabled.
class ImagePulseColor final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Ref<Graphic> image{this};
    Setting<float> duration{this, "duration", 0.5f};
    Setting<Color> color{this, "pulseColor"};
    Tween tween;
    Color originalColor;
};

/// Lets the graphic on its object drift towards a colour.
class LerpImageColor final : public Component {
public:
    void SetTargetColor(Color color) { targetColor = color; }

private:
    void Update() override;

    Ref<Graphic> target{this};
    Setting<float> speed{this, "speed", 1};
    std::optional<Color> targetColor;
};

/// Plays the animated sprite on its object a random number of times, after random pauses.
class AnimatedImageRandomPlayTimer final : public Component {
    void Start() override;
    void Update() override;

    OptionalRef<QelAnimatedSpriteImage> image{this, "image"};
    Setting<float> minimumDelay{this, "minimumDelay"};
    Setting<float> maximumDelay{this, "maximumDelay"};
    Setting<int> minimumLoops{this, "minimumLoops", 1};
    Setting<int> maximumLoops{this, "maximumLoops", 1};
    float delayRemaining = 0;
};

/// A small hop, over and over, from `Play` until `Stop`.
class Bounce final : public Component {
public:
    void Play();
    void Stop();

private:
    Tween sequence;
    Vector2 origin;
};

/// Makes a character hop for ever over its shadow, after a first pause of `delay`.
class CharacterIdleAnimation final : public Component {
public:
    void Animate(float pause);

private:
    void Start() override;

    Setting<float> animTime{this, "animTime", 0.5f};
    Setting<float> delay{this, "delay"};
    Setting<Vector2> positionOffset{this, "positionOffset"};
    Setting<Vector2> shadowScaleTarget{this, "shadowScaleTarget", {1, 1}};
    Setting<float> shadowOpacityTarget{this, "shadowOpacityTarget", 1};
    Ref<Graphic> img_Shadow{this, "img_Shadow"};
    Ref<SceneObject> tfrm_Character{this, "tfrm_Character"};

    Sequence sequence;
    Vector2 originPosition;
    Vector2 originScale;
    float originOpacity = 1;
};

} // namespace Tovrik
