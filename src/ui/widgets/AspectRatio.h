#pragma once

#include "engine/Component.h"

// Components for screens whose proportions differ from those a layout was made for. A ratio is a point of
// width and height: `property point targetAspectRatio: Qt.point(9, 16)`.

namespace Tovrik {

/// Keeps its object only on a screen of exactly one ratio.
class AspectRatioObjectActiveToggler final : public Component {
    void OnCreated() override;

    Setting<Vector2> disableWhenAspectRatioIsNot{this, "disableWhenAspectRatioIsNot", {9, 19.5f}};
};

/// Adapts something to the screen on its first frame, and whenever the screen changes its size.
class AspectRatioFollower : public Component {
protected:
    virtual void Adapt(float screenRatio, float targetRatio) = 0;

private:
    void Start() override { Update(); }
    void Update() override;

    Setting<Vector2> targetAspectRatio{this, "targetAspectRatio", {9, 16}};
    Vector2 lastScreenSize{-1, -1};
};

/// Shows `sideBars` while the screen is wider than the target.
class BackgroundBarFill final : public AspectRatioFollower {
    void Adapt(float screenRatio, float targetRatio) override;

    Ref<SceneObject> sideBars{this, "sideBars"};
};

/// Makes its object a viewport of the target ratio, as high as its full-screen parent and centred in it. A
/// wide screen leaves room at both sides, a narrow one crops them.
class CameraViewportAdjuster final : public AspectRatioFollower {
    void Adapt(float screenRatio, float targetRatio) override;
};

/// Makes its object a full-screen canvas that has the reference width on screens up to the target ratio, and
/// the reference height on wider ones.
class CanvasScalerMatchAdjuster final : public AspectRatioFollower {
    void Adapt(float screenRatio, float targetRatio) override;
};

} // namespace Tovrik
