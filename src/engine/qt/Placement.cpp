/*
 * Works out where a box sits in its parent and writes the result to the Qt item. Until
 * `SetAnchors` fills `taken`, the template keeps the item's own position and a move from code goes
 * into `Displacement`, which `Pose` shows through a matrix. From then on `Apply` computes the
 * position from the anchoring, again at a resize of the item or its parent. Writing a size raises
 * the very signals that call `Apply`, so `applying` blocks that re-entry. Points are held y-up
 * from the parent's lower left corner and flipped on the way to and from Qt.
 */
#include "engine/qt/Placement.h"

#include "engine/qt/Layer.h"
#include "engine/qt/Node.h"
#include "engine/qt/QtInternals.h"
#include "engine/qt/Stage.h"

#include <QtCore/QScopedValueRollback>
#include <QtQml/QQmlProperty>

namespace Tovrik {
namespace {

Vector2 SizeOf(const QQuickItem* item)
{
    const QSizeF size = (item ? item : &Stage::Current().Canvas())->size();
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

/// The fractions that anchoring to the low edge, the high edge, both or neither stands for.
std::pair<float, float> AxisAnchors(bool low, bool high)
{
    if (!low && !high)
        return {0.5f, 0.5f};
    // Low alone gives {0, 0}, high alone {1, 1} and both {0, 1}. Ends that differ mean a side that
    // stretches with the parent.
    return {low ? 0.0f : 1.0f, high ? 1.0f : 0.0f};
}

Vector2 AnchorPoint(const Placement::Anchoring& anchoring, Vector2 pivot, Vector2 parentSize)
{
    // The pivot picks a spot between the two anchors: Min 0, Max 1 and pivot 0.5 in a parent 400
    // wide give 200. Where Min equals Max the pivot drops out.
    return (anchoring.Min + (anchoring.Max - anchoring.Min) * pivot) * parentSize;
}

} // namespace

QObject* LayoutHints(QQuickItem& item)
{
    return QtInternals::LayoutHints(item);
}

Vector2 CanvasToWorld(QPointF point)
{
    const Vector2 half = SizeOf(nullptr) / 2;
    // On a canvas of 400 by 800, the top left point (0, 0) becomes (-200, 400).
    return {static_cast<float>(point.x()) - half.X, half.Y - static_cast<float>(point.y())};
}

QPointF WorldToCanvas(Vector2 point)
{
    const Vector2 half = SizeOf(nullptr) / 2;
    return {point.X + half.X, half.Y - point.Y};
}

Placement::Placement(Node& node) : node(node)
{
    // Both the resting position and the centre of the matrix depend on the size. The matrix is
    // refreshed only if there is one, so a box that was never posed gets none here.
    const auto resized = [this] {
        Apply();
        if (matrix)
            Pose();
    };
    QObject::connect(&node.Item(), &QQuickItem::widthChanged, &node.Link, resized);
    QObject::connect(&node.Item(), &QQuickItem::heightChanged, &node.Link, resized);
}

Vector2 Placement::Size() const
{
    return SizeOf(&node.Item());
}

Vector2 Placement::ParentSize() const
{
    return SizeOf(ParentOf(&node.Item()));
}

Vector2 Placement::ToWorld(const QQuickItem* item, Vector2 point)
{
    return CanvasToWorld(CanvasTransform(item).map(QPointF(point.X, SizeOf(item).Y - point.Y)));
}

Vector2 Placement::FromWorld(const QQuickItem* item, Vector2 world)
{
    const QPointF point = CanvasTransform(item).inverted().map(WorldToCanvas(world));
    return {static_cast<float>(point.x()), SizeOf(item).Y - static_cast<float>(point.y())};
}

Vector2 Placement::RestingPoint() const
{
    const QQuickItem& item = node.Item();
    // Qt's y plus the height is the lower edge counted downwards: in a parent 100 high, y 10 and
    // height 20 put the corner at 70.
    const Vector2 corner{static_cast<float>(item.x()),
                         ParentSize().Y - static_cast<float>(item.y() + item.height())};
    return corner + Size() * Pivot();
}

Vector2 Placement::PointInParent() const
{
    return RestingPoint() + Displacement;
}

void Placement::SetPointInParent(Vector2 point)
{
    if (taken) {
        // `PointInParent` adds `Displacement` to the resting point, so it comes off here for the
        // pivot to land exactly on `point`.
        taken->Position = point - Displacement - AnchorPoint(*taken, Pivot(), ParentSize());
        Apply();
    } else {
        // The template still owns x and y, so only the matrix moves the box and the template's
        // anchors and bindings stay in force.
        Displacement = point - RestingPoint();
        Pose();
    }
}

Placement::Anchoring Placement::TemplateAnchors() const
{
    const QtInternals::AnchorsSet anchors = QtInternals::AnchorsOf(node.Item());
    Anchoring result;
    std::tie(result.Min.X, result.Max.X) =
        AxisAnchors(anchors.Fill || anchors.Left, anchors.Fill || anchors.Right);
    // Bottom is the low edge because the fractions run upwards, while Qt's y runs downwards.
    std::tie(result.Min.Y, result.Max.Y) =
        AxisAnchors(anchors.Fill || anchors.Bottom, anchors.Fill || anchors.Top);
    // Solves the placement backwards from what is on screen. An item filling a parent 400 wide
    // with margins of 10 is 380 wide, so its `SizeDelta.X` is 380 - 400 = -20.
    result.Position = PointInParent() - AnchorPoint(result, Pivot(), ParentSize());
    result.SizeDelta = Size() - (result.Max - result.Min) * ParentSize();
    return result;
}

Placement::Anchoring Placement::Anchors() const
{
    if (!taken)
        return TemplateAnchors();
    Anchoring result = *taken;
    // Folds the displacement in, because `SetAnchors` clears it: passing this result back leaves
    // the box where it is shown.
    result.Position += Displacement;
    return result;
}

bool Placement::IsAnchored() const
{
    return taken || QtInternals::AnchorsOf(node.Item()).Any;
}

void Placement::DropTemplateAnchors()
{
    QQuickItem& item = node.Item();
    // A binding left on x or y would write over the position that code sets as soon as it was
    // evaluated again.
    QtInternals::RemoveBindings(&item, {"x", "y"});
    QtInternals::DropAnchors(item);
}

void Placement::SetAnchors(const Anchoring& anchoring)
{
    QQuickItem& item = node.Item();
    const Vector2 size = (anchoring.Max - anchoring.Min) * ParentSize() + anchoring.SizeDelta;
    const auto ifChanged = [](float now, float wanted) {
        return now == wanted ? std::nullopt : std::optional(wanted);
    };
    // The parent places this item, so nothing is taken over. A side that already has the wanted
    // size is passed as empty and keeps its binding.
    if (ArrangesChildren(ParentOf(&item))) {
        Resize(ifChanged(Size().X, size.X), ifChanged(Size().Y, size.Y));
        return;
    }

    const bool first = !taken;
    {
        // Each size written here would otherwise run `Apply` with the old `taken`. The scope has
        // to end before the calls below, as `Apply` does nothing while the flag is set.
        const QScopedValueRollback guard(applying, true);
        if (first)
            DropTemplateAnchors();
        // A side that is neither stretched nor changed goes on following its content or its binding.
        if (anchoring.Min.X != anchoring.Max.X || size.X != Size().X) {
            QtInternals::RemoveBindings(&item, {"width"});
            item.setWidth(size.X);
        }
        if (anchoring.Min.Y != anchoring.Max.Y || size.Y != Size().Y) {
            QtInternals::RemoveBindings(&item, {"height"});
            item.setHeight(size.Y);
        }
    }
    // Set only after the sizes are written. `Position` now carries the whole offset, so a
    // displacement left in place would count twice.
    taken = anchoring;
    Displacement = {};
    if (matrix)
        Pose();
    if (first)
        FollowParent();
    else
        Apply();
}

void Placement::Release()
{
    DropTemplateAnchors();
    taken.reset();
    Displacement = {};
    Pose();
    FollowParent();
}

void Placement::FollowParent()
{
    // On the first call the connections are empty and disconnecting them does nothing. After
    // `Release` the function stops here, with no parent followed.
    for (const auto& link : parentLinks)
        QObject::disconnect(link);
    if (!taken)
        return;
    const QQuickItem* parent = node.Seat().parentItem();
    parentLinks = {QObject::connect(parent, &QQuickItem::widthChanged, &node.Link, [this] { Apply(); }),
                   QObject::connect(parent, &QQuickItem::heightChanged, &node.Link, [this] { Apply(); })};
    Apply();
}

void Placement::Apply()
{
    if (!taken || applying || node.Dying)
        return;
    const QScopedValueRollback guard(applying, true);
    QQuickItem& item = node.Item();
    const Vector2 parentSize = ParentSize();
    const Vector2 span = (taken->Max - taken->Min) * parentSize;

    // A stretched side takes its size from the parent. Any other side keeps the size that its
    // content or binding gave it, and records it so that `Anchors` reports the real one.
    if (taken->Min.X != taken->Max.X)
        item.setWidth(span.X + taken->SizeDelta.X);
    else
        taken->SizeDelta.X = Size().X;
    if (taken->Min.Y != taken->Max.Y)
        item.setHeight(span.Y + taken->SizeDelta.Y);
    else
        taken->SizeDelta.Y = Size().Y;

    // `Size()` is read again because the writes above may have changed it. A box of 100 by 40
    // centred in 400 by 800 gets the corner (150, 380), and Qt's y is 800 - 380 - 40 = 380.
    const Vector2 corner = AnchorPoint(*taken, Pivot(), parentSize) + taken->Position - Size() * Pivot();
    item.setPosition({corner.X, parentSize.Y - corner.Y - Size().Y});
}

void Placement::Resize(std::optional<float> width, std::optional<float> height)
{
    QQuickItem& item = node.Item();
    const Vector2 growth = Vector2{width.value_or(Size().X), height.value_or(Size().Y)} - Size();
    const QQuickItem* parent = ParentOf(&item);

    Anchoring anchoring = Anchors();
    const bool stretched =
        (width && anchoring.Min.X != anchoring.Max.X) || (height && anchoring.Min.Y != anchoring.Max.Y);
    // Template anchors would overrule a size written to a stretched side, so the box is taken over
    // and the growth goes into `SizeDelta`.
    if ((taken || stretched) && !ArrangesChildren(parent)) {
        anchoring.SizeDelta += growth;
        SetAnchors(anchoring);
        return;
    }

    // Keeps the pivot still: growing 20 wider around pivot 0.5 moves the item 10 to the left. The
    // vertical share is reversed because Qt's y runs downwards.
    if (!ArrangesChildren(parent) && !IsAnchored())
        item.setPosition(item.position() - QPointF(growth.X * Pivot().X, growth.Y * (1 - Pivot().Y)));
    if (width) {
        QtInternals::RemoveBindings(&item, {"width"});
        item.setWidth(*width);
        // A Layout sizes its children from their hints, so the width alone would be lost the next
        // time it arranges them.
        if (IsLayout(parent))
            QQmlProperty::write(LayoutHints(item), "preferredWidth", *width);
    }
    if (height) {
        QtInternals::RemoveBindings(&item, {"height"});
        item.setHeight(*height);
        if (IsLayout(parent))
            QQmlProperty::write(LayoutHints(item), "preferredHeight", *height);
    }
}

Vector2 Placement::Pivot() const
{
    if (pivot)
        return *pivot;
    // Qt numbers the nine origins row by row from the top left.
    const int origin = node.Item().transformOrigin();
    // Origin 1, the middle of the top row, gives (0.5, 1), and origin 8, the bottom right, gives
    // (1, 0).
    const int column = origin % 3;
    const int row = origin / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void Placement::SetPivot(Vector2 next)
{
    // Must be read before `pivot` changes. Moving the point by the same share of the size as the
    // pivot leaves the unrotated box in place.
    const Vector2 point = PointInParent() + (next - Pivot()) * Size();
    pivot = next;
    SetPointInParent(point);
    // For a box that was taken over, `SetPointInParent` updates only the position, and the matrix
    // still turns around the old pivot.
    Pose();
}

void Placement::Pose()
{
    if (!matrix)
        matrix = new MatrixTransform(node.Item());
    const QPointF centre(Size().X * Pivot().X, Size().Y * (1 - Pivot().Y));
    QTransform pose;
    // Qt applies these steps to a point last one first: pivot to the origin, scale, rotate, then
    // back with the displacement. The angle is negated because Qt turns clockwise for positive
    // values.
    pose.translate(centre.x() + Displacement.X, centre.y() - Displacement.Y);
    pose.rotate(-Rotation);
    pose.scale(Scale.X, Scale.Y);
    pose.translate(-centre.x(), -centre.y());
    matrix->Set(pose);
}

} // namespace Tovrik
