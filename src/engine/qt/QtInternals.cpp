/*
 * Reaches into Qt's private item, anchor, binding and timer state on behalf of the engine. The
 * functions keep no state of their own: they look up Qt's private object for the argument, or Qt's
 * timer instance, and act on it at once. `DropAnchors` relies on `RemoveBindings` to keep the
 * template from setting the anchors again, and `EachChangeSeen` walks the window's list of changed
 * items, using `Shows` to pass over those that would not be visible.
 */
#include "engine/qt/QtInternals.h"

#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlproperty_p.h>
#include <QtQml/private/qqmlpropertyindex_p.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuickLayouts/private/qquicklayout_p.h>

#include <initializer_list>
#include <vector>

namespace Tovrik::QtInternals {

void RemoveBindings(QObject* object, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QQmlProperty property(object, QString::fromLatin1(name));
        // The binding that `takeBinding` returns is discarded, which destroys it unless it is held
        // elsewhere. Either way the property keeps its last value.
        if (property.isBindable())
            property.property().bindable(object).takeBinding();
        else
            RemoveBinding(property);
    }
}

bool IsVisibleSelf(const QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

bool IsEnabledSelf(const QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->explicitEnable;
}

void RemoveBinding(const QQmlProperty& property)
{
    QQmlPropertyPrivate::removeBinding(property);
}

void RemoveBinding(QObject& object, int index)
{
    QQmlPropertyPrivate::removeBinding(&object, QQmlPropertyIndex(index));
}

AnchorsSet AnchorsOf(const QQuickItem& item)
{
    const QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
    if (!anchors)
        return {};
    const QQuickAnchors::Anchors used = anchors->usedAnchors();
    // Qt keeps `fill` and `centerIn` apart from the flags for single lines, so both are asked for
    // separately. `Any` is also true for lines that have no field here, such as the horizontal
    // centre.
    return {.Any = anchors->fill() || anchors->centerIn() || used,
            .Fill = anchors->fill() != nullptr,
            .CenterIn = anchors->centerIn() != nullptr,
            .Left = used.testFlag(QQuickAnchors::LeftAnchor),
            .Right = used.testFlag(QQuickAnchors::RightAnchor),
            .Top = used.testFlag(QQuickAnchors::TopAnchor),
            .Bottom = used.testFlag(QQuickAnchors::BottomAnchor)};
}

bool HasAnchors(const QQuickItem& item)
{
    // The anchors object can exist with no anchor set, so this may be true while `AnchorsOf`
    // reports none.
    return QQuickItemPrivate::get(&item)->_anchors != nullptr;
}

void DropAnchors(QQuickItem& item)
{
    QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
    if (!anchors)
        return;
    // With its binding still in place, a line that was reset could be set again at the next
    // evaluation.
    RemoveBindings(anchors, {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter",
                             "verticalCenter"});
    anchors->resetFill();
    anchors->resetCenterIn();
    anchors->resetLeft();
    anchors->resetRight();
    anchors->resetTop();
    anchors->resetBottom();
    anchors->resetHorizontalCenter();
    anchors->resetVerticalCenter();
}

QObject* LayoutHints(QQuickItem& item)
{
    return qmlAttachedPropertiesObject<QQuickLayout>(&item);
}

void PolishItems(QQuickWindow& window)
{
    QQuickWindowPrivate::get(&window)->polishItems();
}

bool IsQueuedForDeletion(QObject* object)
{
    return QQmlData::wasDeleted(object);
}

void QueueForDeletion(QObject* object)
{
    QQmlData::setQueuedForDeletion(object);
}

QObject* FindInFiles(const QObject& object, const QString& id, const std::function<bool(QObject*)>& accepts)
{
    const QQmlData* data = QQmlData::get(&object);
    // An object that QML did not create may have no such data, and then there is no file to
    // search.
    if (!data || !data->outerContext)
        return nullptr;

    // Where the outer context is also the object's own, that file is searched twice, which only
    // puts the same question to `accepts` again.
    std::vector<QQmlContextData*> files{data->outerContext};
    for (QQmlContextData* file = data->context; file; file = file->linkedContext().data())
        files.push_back(file);
    for (QQmlContextData* file : files) {
        QObject* found = file->asQQmlContext()->objectForName(id);
        // An object that `accepts` refuses does not end the search, as another file may use the
        // same id for something else.
        if (found && accepts(found))
            return found;
    }
    return nullptr;
}

void StopAnimationTimer()
{
    // The factor counts only in slow mode, so both calls are needed.
    QUnifiedTimer::instance()->setSlowModeEnabled(true);
    QUnifiedTimer::instance()->setSlowdownFactor(0);
}

void AdvanceAnimations(long long milliseconds)
{
    QQmlAnimationTimer* animations = QQmlAnimationTimer::instance();
    // Waiting animations are started first, so that they take part in this step. The time passed
    // on is a total, not a step, so the same value twice moves nothing.
    if (animations->hasStartAnimationPending())
        animations->startAnimations();
    animations->updateAnimationsTime(milliseconds);
}

namespace {

/// Whether a change of `attributes` to `item` would be seen if the window were drawn now.
bool Shows(QQuickItem* item, quint32 attributes)
{
    // A change to an item's own visibility or opacity shows as long as what holds it is drawn.
    const bool ownAppearance = attributes & (QQuickItemPrivate::Visible | QQuickItemPrivate::OpacityValue |
                                             QQuickItemPrivate::ParentChanged);
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        const QQuickItemPrivate* state = QQuickItemPrivate::get(up);
        // What a layer or an effect draws from may be hidden itself, and still shows through it.
        if (state->extra.isAllocated() && state->extra->effectRefCount > 0)
            return true;
        // An item just hidden under a visible parent counts as a change to show, since it has to
        // vanish from the picture. Under a hidden parent the loop goes on and returns false there.
        if (up == item && ownAppearance)
            continue;
        // Opacities multiply down the tree, so one ancestor at 0 is enough to hide the item.
        if (!state->explicitVisible || state->opacity() <= 0)
            return false;
    }
    return true;
}

} // namespace

bool EachChangeSeen(QQuickWindow& window, const std::function<bool(QQuickItem&)>& seen)
{
    const QQuickWindowPrivate* drawing = QQuickWindowPrivate::get(&window);
    if (!drawing->dirtyItemList || !drawing->itemsToPolish.isEmpty())
        return false;
    // The list is linked through the items themselves, so `seen` must not delete items or change
    // them in ways that mark them for redrawing.
    for (QQuickItem* item = drawing->dirtyItemList; item; item = QQuickItemPrivate::get(item)->nextDirtyItem)
        if (Shows(item, QQuickItemPrivate::get(item)->dirtyAttributes) && !seen(*item))
            break;
    // True means that the list could be used, even if `seen` stopped the walk early.
    return true;
}

} // namespace Tovrik::QtInternals
