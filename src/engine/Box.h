#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace Tovrik {

struct Node;

/// Where a scene object lies, for code that measures or moves it. Units are those of the 750 x 1334
/// canvas and y grows upwards; the origin of the world is the centre of the screen.
///
/// A box starts out wherever its template's anchors or Layout put it. Moving, scaling and turning it
/// leave those in force, as an offset on top of them. Setting an anchor, an offset or the size delta
/// takes the box over: its QML anchors are dropped and it follows its parent by the fractional anchors.
class Box {
public:
    Vector2 Size() const;
    float Width() const { return Size().X; }
    float Height() const { return Size().Y; }
    /// Resizes about the pivot. Inside a Layout this sets the preferred size.
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The point that positions refer to and that the box scales and turns about, as a fraction of its
    /// size: (0.5, 0.5) unless the template sets `transformOrigin`. Changing it does not move the box.
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);

    /// The pivot in the world.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// The pivot, measured from the parent's pivot.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    /// The pivot, measured from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How far the box has been moved from where its template puts it. Zero brings it back.
    Vector2 Displacement() const;
    void SetDisplacement(Vector2 displacement);

    /// Fractions of the parent, from its lower left corner. At first they mirror the QML anchors
    /// (`anchors.fill` is (0, 0) to (1, 1)); an axis without any is anchored at the centre.
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    /// These keep the anchored position and the size delta, so the box moves with its anchors.
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    /// How much larger the box is than the rectangle between its anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta);
    /// The lower left and upper right corners, measured from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Scale() const;
    void SetScale(Vector2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees);

    Corners WorldCorners() const;
    /// The smallest upright rectangle round the world corners.
    Rect WorldRect() const;
    /// Converts between the world and this box's own space, whose origin is the pivot.
    Vector2 ToWorld(Vector2 local) const;
    Vector2 ToLocal(Vector2 world) const;

    /// What the box asks of the Layout it is in; a negative value leaves it to the content.
    Vector2 PreferredSize() const;
    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    /// The size of the content: a label's text, the children of a Layout.
    Vector2 ContentSize() const;
    /// Layouts settle once a frame. Call this to measure straight after a change.
    void RebuildLayout();

    /// The engine's side of this object; see engine/qt/Items.h.
    Node& Internals() const { return *node; }

protected:
    Box();
    ~Box();

    std::unique_ptr<Node> node;
};

} // namespace Tovrik
