#pragma once

// The engine's only use of Qt's private headers, which may change from one version of Qt to the next. Each
// function says what Qt's public interface lacks for it; the version checks that they need live in the .cpp.

#include <functional>
#include <initializer_list>

class QObject;
class QQmlContext;
class QQmlProperty;
class QQuickItem;
class QQuickWindow;
class QString;

namespace Tovrik::QtInternals {

/// Whether `item` itself is set visible, whatever its ancestors are. `isVisible()` answers for the item
/// with its ancestors, and nothing public reads what was set on the item alone.
bool IsVisibleSelf(const QQuickItem& item);
/// Whether `item` itself is set enabled, whatever its ancestors are; as for visibility, `isEnabled()`
/// answers with the ancestors.
bool IsEnabledSelf(const QQuickItem& item);

/// Drops the QML binding of a property, so that a later write from code is not overruled. A write through
/// the meta-object leaves such a binding in place, and only properties with a `QBindable` have a public way.
void RemoveBinding(const QQmlProperty& property);
/// The same for the property of `object`'s meta-object at `index`.
void RemoveBinding(QObject& object, int index);
/// Drops the bindings of the named properties of `object`: through their `QBindable` where they have one, as
/// Qt documents, and otherwise as `RemoveBinding` does.
void RemoveBindings(QObject* object, std::initializer_list<const char*> names);

/// Which of the item's anchors its template set. Reading the public `anchors` property makes them where the
/// template set none, and the lines that it reports are of a private type.
struct AnchorsSet {
    bool Any = false;
    bool Fill = false;
    bool CenterIn = false;
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;
};
AnchorsSet AnchorsOf(const QQuickItem& item);
/// Whether the item has anchors at all, without making them.
bool HasAnchors(const QQuickItem& item);
/// Resets every anchor that the item has, dropping their bindings first, and makes none where it has none.
void DropAnchors(QQuickItem& item);

/// The object of the `Layout` attached properties of `item`, made if it has none: their type is private,
/// and `qmlAttachedPropertiesObject` needs it.
QObject* LayoutHints(QQuickItem& item);

/// Polishes the items that asked for it now, as a frame would before drawing. Nothing public polishes the
/// items of a window outside its render loop.
void PolishItems(QQuickWindow& window);

/// Whether QML already takes `object` as deleted, and marks it as such, so that its bindings are no longer
/// evaluated while its parents go. `deleteLater()` marks nothing until the event loop deletes it.
bool IsQueuedForDeletion(QObject* object);
void QueueForDeletion(QObject* object);

/// The first object named `id` that `accepts` takes in the QML files that made `object`: the one that used
/// it, its own, and the files that its own is built on. `qmlContext()` gives only the first of them.
QObject* FindInFiles(const QObject& object, const QString& id, const std::function<bool(QObject*)>& accepts);

/// Brings Qt's own animation timer to a standstill, so that only the engine's frames move animations on. Qt
/// has no public control of that timer.
void StopAnimationTimer();
/// Moves QML's animations on to `milliseconds` since their clock began, starting those that wait to start.
/// Nothing public drives them but Qt's own timer, which `StopAnimationTimer` stops.
void AdvanceAnimations(long long milliseconds);

/// Calls `seen` with each item whose change waits to be drawn in `window` and would be seen if it were drawn
/// now: one visible all the way up and not wholly transparent, or under a layer or an effect that draws from
/// it; `seen` returns whether to go on. Returns false, and calls nothing, where the window keeps no list of
/// its changed items or items wait to be polished: whatever asked for the frame may then show. Qt tells
/// which items changed, and how, only in its private window and item state.
bool EachChangeSeen(QQuickWindow& window, const std::function<bool(QQuickItem&)>& seen);

} // namespace Tovrik::QtInternals
