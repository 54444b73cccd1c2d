#pragma once

#include <QtCore/QPointer>
#include <QtGui/QMatrix4x4>
#include <QtQuick/QQuickItem>

namespace Tovrik {

/// A matrix on an item, for what Qt's own position, scale and rotation cannot say.
class MatrixTransform final : public QQuickTransform {
public:
    explicit MatrixTransform(QQuickItem& item);

    void Set(const QTransform& transform);
    void applyTo(QMatrix4x4* result) const override { *result *= matrix; }

private:
    QMatrix4x4 matrix;
};

/// Gives an item deep in the tree a sorting order across the whole screen, which Qt's `z` cannot.
///
/// The item moves into this top-level stand-in for its parent, which copies the parent's size, transform,
/// opacity and visibility, so anchors and coordinates keep their meaning. An empty seat holds its place
/// among its siblings and in their Layout.
class Layer final : public QQuickItem {
public:
    explicit Layer(QQuickItem& item);
    ~Layer() override;

    /// The item that `child` holds the place of, or `child` itself if it is no seat.
    static QQuickItem* ItemSeatedAt(QQuickItem* child);

    QQuickItem& Seat() const { return *seat; }
    void Follow();
    /// Moves the item back to its seat.
    void PutBack();

private:
    void FollowLayout();

    QPointer<QQuickItem> item;
    QPointer<QQuickItem> seat;
    MatrixTransform* matrix;
};

} // namespace Tovrik
