#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

class GameModel;

/// Shares a vertical drag between a panel that can be raised and the list inside it: the panel goes up first,
/// then the list scrolls, and back again in the opposite order. The wheel does likewise. It publishes a
/// `MaxScrollEvent` whenever the panel reaches or leaves its top.
///
/// The panel's top edge is its upper fractional anchor. A template that lays it out with QML anchors gives
/// the lowered one as `minAnchorPosition`.
class RootUIDragHandler final : public Component {
public:
    /// The panel stays down until the tutorial has set this flag. The list scrolls meanwhile.
    static constexpr const char* TV_BUTTONS_ACTIVE_FLAG = "FTUE_TVButtonsActive";

private:
    enum class ScrollSelection { None, Inner, Outer };

    void OnCreated() override;
    void Update() override;

    void Listen(SceneObject& object);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnWheel(const PointerEvent& event);
    ScrollSelection ChooseRoute(float upwards) const;
    bool MayMove() const;
    float Top() const { return outerRect->AnchorMax().Y; }
    void SetTop(float anchor);
    void SnapTo(float anchor);

    Ref<SceneObject> outerRect{this, "outterScrollRect"};
    Ref<ScrollView> innerScroll{this, "innerScroll"};
    Setting<float> minAnchorPosition{this, "minAnchorPosition", -1};
    Setting<float> maxAnchorPosition{this, "maxAnchorPosition", 1};
    /// Points of (screen height over width, `maxAnchorPosition`).
    Setting<std::vector<Vector2>> aspectRatioToAnchorPosition{this, "aspectRatioToAnchorPosition"};
    Injected<GameModel> gameModel{this};

    Vector2 startDragPosition;
    ScrollSelection scroll = ScrollSelection::None;
    Tween autoScrollTweener;
    ReactiveProperty<bool> atMax{false};
};

/// A strip that slides down by 100 units while the panel is fully raised.
class CollapsibleContextPresenter final : public Component {
public:
    void OnToggleView(bool show);

private:
    void OnCreated() override;

    Tween panelTweener;
};

} // namespace Tovrik
