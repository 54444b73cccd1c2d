#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class AudioController;

/// A capsule in two halves that can drop, rattle and burst open. Its parts rest where its template puts
/// them. Distances are in capsule units, of which the capsule is about five wide.
class CapsuleAnimationView final : public Component {
public:
    static constexpr float CANVAS_UNITS_PER_UNIT = 80;

    Ref<SceneObject> EffectsContainer{this, "effectsContainer"};
    Setting<ThemedAnimatedSpriteColorStyle> Style{this, "style"};

    /// `onLanded` comes at the moment of impact.
    void PlayDropAnimation(float startOffsetY, float delay, std::function<void()> onLanded);
    /// The effects play as it bursts. `onOpened` comes while the halves are still flying off.
    void PlayOpenAnimation(std::function<void()> onOpened,
                           std::vector<Handle<QelAnimatedSpriteImage>> effects);
    void PlayColorPulse(Color color);
    /// Appends the shake to `sequence`. The lock and the handles go on rattling for a quarter longer.
    void PlayShake(float duration, Sequence sequence);
    /// Hurries the opening along.
    void Complete();
    void Reset();

private:
    void OnCreated() override;
    void SetColor(Color color);
    Tween TweenColorTo(Color color, float seconds);
    std::vector<Handle<SceneObject>> LooseParts() const;

    Injected<AudioController> audio{this};
    Ref<SceneObject> capsuleRoot{this, "capsuleRoot"};
    Ref<SceneObject> capsuleLeft{this, "capsuleLeft"};
    Ref<SceneObject> capsuleRight{this, "capsuleRight"};
    OptionalRef<SceneObject> capsuleLock{this, "capsuleLock"};
    OptionalRef<SceneObject> handleLeft{this, "handleLeft"};
    OptionalRef<SceneObject> handleRight{this, "handleRight"};
    Setting<std::string> openingSound{this, "openingSound"};

    std::vector<Handle<Graphic>> graphics;
    Color currentColor = Color::White();
    Sequence dropSequence;
    Sequence openingSequence;
    Tween colorPulseTween;
};

} // namespace Tovrik
