/*
 * Expresses a scene object's place in several coordinate systems, on top of the `Placement` and
 * the QML item of its node. Points in the parent are measured from its lower left corner; the
 * methods here shift them to the parent's pivot, the anchors or the world. Setters for anchors,
 * size delta and offsets read the whole anchoring, change part of it and write it back. Those for
 * displacement, scale and rotation set a field and then call `Pose`.
 */
#include "engine/Box.h"

#include "engine/qt/Node.h"
#include "engine/qt/Placement.h"
#include "engine/qt/Stage.h"

#include <QtQml/QQmlProperty>

namespace Tovrik {
namespace {

/// The parent's pivot from its lower left corner.
Vector2 ParentPivot(Node& node)
{
    // An object without a parent item measures from the middle of its parent size: (375, 667) for
    // 750 x 1334.
    QQuickItem* parent = ParentOf(&node.Item());
    return node.Place().ParentSize() * (parent ? Node::Of(parent).Place().Pivot() : Vector2{0.5f, 0.5f});
}

} // namespace

Box::Box() : node(std::make_unique<Node>()) {}
Box::~Box() = default;

Vector2 Box::Size() const
{
    return node->Place().Size();
}

void Box::SetSize(Vector2 size)
{
    node->Place().Resize(size.X, size.Y);
}

void Box::SetWidth(float width)
{
    node->Place().Resize(width, std::nullopt);
}

void Box::SetHeight(float height)
{
    node->Place().Resize(std::nullopt, height);
}

Vector2 Box::Pivot() const
{
    return node->Place().Pivot();
}

void Box::SetPivot(Vector2 pivot)
{
    node->Place().SetPivot(pivot);
}

Vector2 Box::Position() const
{
    return Placement::ToWorld(ParentOf(&node->Item()), node->Place().PointInParent());
}

void Box::SetPosition(Vector2 position)
{
    node->Place().SetPointInParent(Placement::FromWorld(ParentOf(&node->Item()), position));
}

Vector2 Box::LocalPosition() const
{
    return node->Place().PointInParent() - ParentPivot(*node);
}

void Box::SetLocalPosition(Vector2 position)
{
    node->Place().SetPointInParent(position + ParentPivot(*node));
}

Vector2 Box::AnchoredPosition() const
{
    return node->Place().Anchors().Position;
}

void Box::SetAnchoredPosition(Vector2 position)
{
    Placement& place = node->Place();
    // Moves by the difference, so a point at 300 whose anchored position goes from 20 to 50 ends
    // at 330. Going through `SetAnchors` would drop the QML anchors.
    place.SetPointInParent(place.PointInParent() - AnchoredPosition() + position);
}

Vector2 Box::Displacement() const
{
    return node->Place().Displacement;
}

void Box::SetDisplacement(Vector2 displacement)
{
    node->Place().Displacement = displacement;
    node->Place().Pose();
}

Vector2 Box::AnchorMin() const
{
    return node->Place().Anchors().Min;
}

Vector2 Box::AnchorMax() const
{
    return node->Place().Anchors().Max;
}

void Box::SetAnchorMin(Vector2 anchor)
{
    SetAnchors(anchor, AnchorMax());
}

void Box::SetAnchorMax(Vector2 anchor)
{
    SetAnchors(AnchorMin(), anchor);
}

void Box::SetAnchors(Vector2 min, Vector2 max)
{
    Placement::Anchoring anchoring = node->Place().Anchors();
    anchoring.Min = min;
    anchoring.Max = max;
    node->Place().SetAnchors(anchoring);
}

Vector2 Box::SizeDelta() const
{
    return node->Place().Anchors().SizeDelta;
}

void Box::SetSizeDelta(Vector2 delta)
{
    Placement::Anchoring anchoring = node->Place().Anchors();
    anchoring.SizeDelta = delta;
    node->Place().SetAnchors(anchoring);
}

Vector2 Box::OffsetMin() const
{
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 Box::OffsetMax() const
{
    return OffsetMin() + SizeDelta();
}

void Box::SetOffsets(Vector2 min, Vector2 max)
{
    Placement::Anchoring anchoring = node->Place().Anchors();
    anchoring.SizeDelta = max - min;
    // Uses the size delta just set: offsets -10 and 30 with a pivot of 0.25 give a delta of 40 and
    // a position of -10 + 10 = 0, from which `OffsetMin` gets -10 back.
    anchoring.Position = min + anchoring.SizeDelta * Pivot();
    node->Place().SetAnchors(anchoring);
}

Vector2 Box::Scale() const
{
    return node->Place().Scale * static_cast<float>(node->Item().scale());
}

void Box::SetScale(Vector2 scale)
{
    // `Scale` multiplies the item's own scale by the placement's, so the former has to become 1
    // for the new value to read back unchanged.
    node->Item().setScale(1);
    node->Place().Scale = scale;
    node->Place().Pose();
}

float Box::Rotation() const
{
    // Qt turns items clockwise and a box counts anticlockwise, hence the minus sign: an item
    // rotation of 30 with a placement rotation of 10 reads as -20.
    return node->Place().Rotation - static_cast<float>(node->Item().rotation());
}

void Box::SetRotation(float degrees)
{
    node->Item().setRotation(0);
    node->Place().Rotation = degrees;
    node->Place().Pose();
}

Corners Box::WorldCorners() const
{
    const Vector2 size = Size();
    // Clockwise from the lower left corner, in the item's own space.
    Corners corners{Vector2{0, 0}, Vector2{0, size.Y}, size, Vector2{size.X, 0}};
    for (Vector2& corner : corners)
        corner = Placement::ToWorld(&node->Item(), corner);
    return corners;
}

Rect Box::WorldRect() const
{
    const Corners corners = WorldCorners();
    // In a turned or mirrored box a different corner may be the outermost, so all four are
    // compared.
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vector2::X);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vector2::Y);
    return {left.X, bottom.Y, right.X - left.X, top.Y - bottom.Y};
}

Vector2 Box::ToWorld(Vector2 local) const
{
    return Placement::ToWorld(&node->Item(), local + Size() * Pivot());
}

Vector2 Box::ToLocal(Vector2 world) const
{
    return Placement::FromWorld(&node->Item(), world) - Size() * Pivot();
}

Vector2 Box::PreferredSize() const
{
    const QObject* hints = LayoutHints(node->Item());
    return {hints->property("preferredWidth").toFloat(), hints->property("preferredHeight").toFloat()};
}

void Box::SetPreferredWidth(float width)
{
    QQmlProperty::write(LayoutHints(node->Item()), "preferredWidth", width < 0 ? -1.0f : width);
}

void Box::SetPreferredHeight(float height)
{
    QQmlProperty::write(LayoutHints(node->Item()), "preferredHeight", height < 0 ? -1.0f : height);
}

Vector2 Box::ContentSize() const
{
    const QQuickItem& item = node->Item();
    return {static_cast<float>(item.implicitWidth()), static_cast<float>(item.implicitHeight())};
}

void Box::RebuildLayout()
{
    // Settles the layout of the current stage, not of this box alone.
    Stage::Current().SettleLayout();
}

} // namespace Tovrik
