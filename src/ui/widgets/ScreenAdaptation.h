#pragma once

#include "engine/Component.h"
#include "runtime/Time.h"

#include <optional>

namespace Tovrik {

/// Keeps its object within the part of the screen that no notch covers.
class SafeArea final : public Component {
public:
    void Refresh();
    /// In pixels.
    void ApplySafeArea(const Rect& area);

private:
    void Start() override;

    Rect lastSafeArea;
    Vector2 lastScreen;
};

/// Scales its object, once, by how much wider or narrower the screen is than the reference. The spacing of
/// `layoutGroup` and its padding, which is its anchor margins, may follow.
class ScaleContentForScreenSize final : public Component {
    void Start() override;

    Setting<float> minScale{this, "minScale", 1};
    Setting<float> maxScale{this, "maxScale", 1};
    Setting<bool> scaleWidth{this, "scaleWidth", true};
    Setting<bool> scaleHeight{this, "scaleHeight", true};
    OptionalRef<SceneObject> layoutGroup{this, "layoutGroup"};
    Setting<bool> scaleLayoutGroupSpacing{this, "scaleLayoutGroupSpacing"};
    Setting<bool> scaleLayoutGroupPadding{this, "scaleLayoutGroupPadding"};
    Setting<float> minPaddingScale{this, "minPaddingScale", 1};
    Setting<float> maxPaddingScale{this, "maxPaddingScale", 1};
};

/// Some phones keep stale touch areas after a pause or an advertisement. Taking a pixel off the resolution
/// meanwhile, and giving it back afterwards, makes them measure again. The desktop has no such fault and
/// would see its window resized, so nothing starts this there.
class AndroidHitBoxRefreshService {
public:
    static constexpr TimeSpan REFRESH_DELAY = TimeSpan::FromTicks(TICKS_PER_SECOND);

    AndroidHitBoxRefreshService();

    void SaveResolution();
    void RefreshHitBoxes();
    void Dispose() { lifetime.Dispose(); }

private:
    std::optional<std::pair<int, int>> saved;
    Lifetime lifetime;
};

namespace CanvasBuilderHelper {
/// An empty root that fills the screen at this sorting order.
Handle<SceneObject> BuildCanvas(std::string_view name, int sortingOrder);
} // namespace CanvasBuilderHelper

} // namespace Tovrik
