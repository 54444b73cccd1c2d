#pragma once

#include "engine/widgets/ScrollView.h"

#include <optional>

namespace Tovrik {

/// How much of a box is on the screen.
namespace RendererExtensions {

int CountCornersVisibleFrom(const Box& box);
bool IsFullyVisibleFrom(const Box& box);
bool IsVisibleFrom(const Box& box);

} // namespace RendererExtensions

/// The base of rows that switch their heavy content off while they are scrolled out of sight. However fast
/// the list moves they look about 30 times a second, and once more where it stops.
class AutoVisElement : public Component {
public:
    static constexpr double ELEM_VISIBILITY_UPDATE_FREQ_SEC = 0.0333;

    void OnScrollRectPositionChanged(Vector2 position);

protected:
    void CheckNow();
    virtual void UpdateVisibility() = 0;

private:
    std::optional<double> lastVisibilityUpdateTime;
    Subscription putOffCheck;
};

/// Shows `contentContainer` while the row overlaps the viewport less its paddings.
class ScrollListAutoVisElement final : public AutoVisElement {
    void Start() override;
    void UpdateVisibility() override;

    /// The scroll view around the row, unless the template names another box.
    OptionalRef<SceneObject> viewPortRectTransform{this, "viewPortRectTransform"};
    Ref<SceneObject> contentContainer{this, "contentContainer"};
    Setting<float> paddingLeft{this, "paddingLeft"};
    Setting<float> paddingRight{this, "paddingRight"};
    Setting<float> paddingTop{this, "paddingTop", 40};
    Setting<float> paddingBottom{this, "paddingBottom"};
};

/// Shows `contentVisibilityContainer` while the row is level with any part of the scroll view around it.
class VertScrollListAutoVisElement final : public AutoVisElement {
public:
    /// Looks again in the next frame, for a row that has moved although the list has not.
    void ForceRedraw();

private:
    void OnEnable() override;
    void UpdateVisibility() override;

    OptionalRef<SceneObject> contentVisibilityContainer{this, "contentVisibilityContainer"};
    Handle<ScrollView> scrollRect;
};

/// A scroll view that suits the platform: it glides and follows drags on a phone, and elsewhere leaves the
/// scrolling to the wheel.
class ScrollRectPlatformTweaked final : public ScrollView {
public:
    void BeginDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;

    Setting<float> sensitivityWindows{this, "sensitivityWindows", 25};
    Setting<float> sensitivityNonWindows{this, "sensitivityNonWindows", 1};
    Setting<bool> inertiaMobile{this, "inertiaMobile", true};
    Setting<bool> inertiaStandalone{this, "inertiaStandalone", false};
};

/// Pins the handle of a kit `ScrollBar` to a share of its track, however long the list is.
class ScrollbarInitialSize final : public Component {
public:
    Setting<float> InitialSize{this, "initialSize", 1};

private:
    void LateUpdate() override;
};

} // namespace Tovrik
