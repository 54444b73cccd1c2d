#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

#include <memory>

namespace Tovrik {

/// Twists the whole picture about its middle. It may sit on any object (`Object().GetOrAdd<Vortex>()`), and
/// costs nothing while it is disabled or its angle is 0. The pointer is not twisted.
class Vortex final : public Component {
public:
    Vortex();
    ~Vortex() override;

    /// Degrees at the middle of the screen; the twist fades towards the edges.
    float Angle() const { return angle; }
    void SetAngle(float degrees);

private:
    struct Effect;

    void OnEnable() override { SetAngle(angle); }
    void OnDisable() override;

    float angle = 0;
    std::unique_ptr<Effect> effect;
};

namespace VortexExtensions {
Tween TweenTo(const Handle<Vortex>& vortex, float start, float end, float seconds);
} // namespace VortexExtensions

} // namespace Tovrik
