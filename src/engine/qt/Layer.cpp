/*
 * Moves an item under the canvas while a seat stays behind in its old parent. The constructor sets
 * up both, and `Follow` has to run again when the old parent changes, since size, opacity and
 * transform are copied, not bound. `PutBack` needs the seat, so it must come before the
 * destructor, which deletes it.
 */
#include "engine/qt/Layer.h"

#include "engine/qt/Node.h"
#include "engine/qt/Placement.h"
#include "engine/qt/Stage.h"

namespace Tovrik {
namespace {

class SeatItem final : public QQuickItem {
public:
    QPointer<QQuickItem> Occupant;
};

void CopyLayoutHints(QQuickItem& from, QQuickItem& to)
{
    QObject* source = LayoutHints(from);
    QObject* target = LayoutHints(to);
    for (const char* name :
         {"preferredWidth", "preferredHeight", "minimumWidth", "minimumHeight", "maximumWidth",
          "maximumHeight", "fillWidth", "fillHeight", "alignment", "row", "column", "rowSpan", "columnSpan",
          "leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
        if (const QVariant value = source->property(name); value != target->property(name))
            target->setProperty(name, value);
    }
}

} // namespace

MatrixTransform::MatrixTransform(QQuickItem& item) : QQuickTransform(&item)
{
    appendToItem(&item);
}

void MatrixTransform::Set(const QTransform& transform)
{
    if (const QMatrix4x4 next(transform); next != matrix) {
        matrix = next;
        update();
    }
}

Layer::Layer(QQuickItem& lifted) : item(&lifted), matrix(new MatrixTransform(*this))
{
    QQuickItem* parent = lifted.parentItem();
    auto* place = new SeatItem;
    seat = place;
    place->Occupant = &lifted;
    place->setPosition(lifted.position());
    place->setSize(lifted.size());
    place->setImplicitWidth(lifted.width());
    place->setImplicitHeight(lifted.height());
    place->setParentItem(parent);
    // Stacking works only between siblings, so this comes before the item leaves its parent.
    place->stackBefore(&lifted);

    setParentItem(&Stage::Current().Canvas());
    Follow();
    lifted.setParentItem(this);
    connect(parent, &QQuickItem::visibleChanged, this, [this, parent] { setVisible(parent->isVisible()); });
    Stage::Current().Layers.push_back(this);
}

Layer::~Layer()
{
    std::erase(Stage::Current().Layers, this);
    delete seat;
}

QQuickItem* Layer::ItemSeatedAt(QQuickItem* child)
{
    const auto* place = dynamic_cast<SeatItem*>(child);
    return place && place->Occupant ? place->Occupant.data() : child;
}

void Layer::Follow()
{
    const QQuickItem* parent = seat->parentItem();
    if (!item || !parent)
        return;

    qreal inherited = 1;
    // `ParentOf` skips layers, so the opacity that a lifted ancestor's layer has already gathered
    // is not counted twice; two ancestors at 0.5 give 0.25.
    for (const QQuickItem* above = parent; above; above = ParentOf(above))
        inherited *= above->opacity();
    setOpacity(inherited);
    setVisible(parent->isVisible());
    setEnabled(parent->isEnabled());
    setSize(parent->size());
    matrix->Set(CanvasTransform(parent));

    // The item's own flag counts here, so hiding just the item also frees its room in a layout.
    seat->setVisible(IsVisibleSelf(item));
    if (ArrangesChildren(parent))
        FollowLayout();
}

void Layer::FollowLayout()
{
    // In a Layout the seat is given its size and passes it to the item; in a positioner the item's
    // size goes to the seat. The position comes from the seat in both.
    if (IsLayout(seat->parentItem())) {
        CopyLayoutHints(*item, *seat);
        if (item->implicitWidth() > 0)
            seat->setImplicitWidth(item->implicitWidth());
        if (item->implicitHeight() > 0)
            seat->setImplicitHeight(item->implicitHeight());
        item->setSize(seat->size());
    } else {
        seat->setSize(item->size());
    }
    item->setPosition(seat->position());
}

void Layer::PutBack()
{
    item->setParentItem(seat->parentItem());
    item->stackBefore(seat);
}

} // namespace Tovrik
