#pragma once

#include "engine/Geometry.h"

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include <optional>

namespace Tovrik {

struct Node;
class MatrixTransform;

/// The `Layout.*` attached properties of an item.
QObject* LayoutHints(QQuickItem& item);

/// Converts between a point of the canvas (y-down, from the top left) and the world (y-up, from the centre).
Vector2 CanvasToWorld(QPointF point);
QPointF WorldToCanvas(Vector2 point);

/// What code has done to a box on top of its template. Everything here is y-up; this class and the two
/// functions above are the only places where the axis is flipped.
class Placement {
public:
    /// Where a box that code has taken over lies in its parent.
    struct Anchoring {
        Vector2 Min{0.5f, 0.5f};
        Vector2 Max{0.5f, 0.5f};
        Vector2 Position;
        Vector2 SizeDelta;
    };

    explicit Placement(Node& node);

    Vector2 Size() const;
    Vector2 ParentSize() const;
    /// The pivot from the parent's lower left corner.
    Vector2 PointInParent() const;
    void SetPointInParent(Vector2 point);
    /// Converts between the world and a point measured from the lower left corner of `item` (null: the
    /// canvas).
    static Vector2 ToWorld(const QQuickItem* item, Vector2 point);
    static Vector2 FromWorld(const QQuickItem* item, Vector2 world);

    /// The anchoring in force, or the one that the template's anchors amount to.
    Anchoring Anchors() const;
    /// Takes the box over. Inside a Layout only the size can be had.
    void SetAnchors(const Anchoring& anchoring);
    /// Hands the box to a new parent's Layout.
    void Release();
    /// Keeps a box that was taken over in step with a new parent.
    void FollowParent();
    bool IsAnchored() const;

    void Resize(std::optional<float> width, std::optional<float> height);
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);
    /// Shows `Displacement`, `Scale` and `Rotation` after a change.
    void Pose();

    Vector2 Displacement;
    Vector2 Scale{1, 1};
    float Rotation = 0;

private:
    Vector2 RestingPoint() const;
    Anchoring TemplateAnchors() const;
    void DropTemplateAnchors();
    void Apply();

    Node& node;
    std::optional<Vector2> pivot;
    std::optional<Anchoring> taken;
    QPointer<MatrixTransform> matrix;
    std::array<QMetaObject::Connection, 2> parentLinks;
    bool applying = false;
};

} // namespace Tovrik
