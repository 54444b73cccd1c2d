#pragma once

#include "engine/Component.h"
#include "runtime/Subject.h"

namespace Tovrik {

/// A window on a larger child, moved by dragging, flinging and the wheel. The view is its own viewport and
/// clips to it. While the component is disabled the content stays put and drags go to the parents.
class ScrollView : public Component {
public:
    /// The item's `content`, else its first child. Its pivot is moved to its top edge.
    Handle<SceneObject> Content() const { return content; }
    Handle<SceneObject> Viewport() const { return Object(); }

    /// X is 0 at the left and 1 at the right; Y is 1 at the top and 0 at the bottom. It leaves that range
    /// while the content is pulled past an end. Content that fits is at the top left.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().Y; }
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().X; }
    void SetHorizontalNormalizedPosition(float position);
    /// How much of the content is hidden to the left of the view and above it.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset);
    /// The normalised position, at most once a frame, when the content has moved or a size has changed.
    Observable<Vector2> ValueChanged() const { return valueChanged; }

    /// Of the content, in units a second: Y is positive while the list scrolls towards its end.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 replacement) { velocity = replacement; }
    void StopMovement() { velocity = {}; }

    /// Whether the player may scroll on that axis; code still can after it is switched off.
    bool Vertical() const;
    void SetVertical(bool scrolls);
    bool Horizontal() const;
    void SetHorizontal(bool scrolls);
    void SetInertia(bool glides);
    /// Multiplies the distance that the wheel scrolls.
    void SetScrollSensitivity(float factor);

    /// The view calls these for its own drags. Whoever else holds a drag may pass it on, from any point of
    /// the gesture.
    virtual void BeginDrag(const PointerEvent& event);
    virtual void Drag(const PointerEvent& event);
    virtual void EndDrag(const PointerEvent& event);
    bool IsDragging() const { return dragging; }
    Observable<Unit> DragEnded() const { return dragEnded; }

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The greatest offset.
    Vector2 Range() const;
    bool HandOverCrossDrag(const PointerEvent& event);
    void TurnWheel(Vector2 distance);
    void Glide(float seconds);
    void Report();

    Handle<SceneObject> content;
    /// The axes that it has ever scrolled on. On any other, the content is left where the template put it.
    bool scrollsX = false;
    bool scrollsY = false;
    Vector2 velocity;
    bool dragging = false;
    Vector2 dragStartPointer;
    Vector2 dragStartOffset;
    Vector2 lastOffset;
    Vector2 lastRange{-1, -1};
    Vector2 lastSize;
    Subject<Vector2> valueChanged;
    Subject<Unit> dragEnded;
};

} // namespace Tovrik
