#pragma once

// Private to the engine: what stands behind a scene object and a component.

#include "engine/Component.h"
#include "engine/qt/Items.h"
#include "runtime/Subject.h"

#include <QtCore/QPointer>
#include <QtGui/QTransform>

#include <array>

namespace Tovrik {

class Layer;
class Placement;

/// The hooks of one component and how far it has got through them.
struct ComponentState {
    static ComponentState& Of(const Component& component) { return *component.state; }

    /// Fills the `Ref` and `Setting` members; throws `SceneError` if the template does not fit.
    void Fill();
    void Create();
    /// Runs `OnEnable` or `OnDisable` if one is due.
    void Refresh();
    void Start();
    void Update();
    void LateUpdate();
    void Destroy();
    void Expire() { Self->Expire(); }

    Component* Self = nullptr;
    Node* Owner = nullptr;
    /// The `Behaviour` that attached it, if one did.
    QPointer<QObject> Source;
    std::vector<ComponentField*> Fields;
    Tovrik::Lifetime Life;
    Tovrik::Lifetime EnabledLife;
    bool IsWidget = false;
    bool Enabled = true;
    bool Created = false;
    bool Running = false;
    bool Started = false;
    bool Destroyed = false;
    bool WantsUpdate = true;
    bool WantsLateUpdate = true;

private:
    void Call(void (Component::*hook)(), const char* name);
};

enum class PointerSignal { Down, Up, Click, DragBegan, Dragged, DragEnded, Wheel, Count };

/// Ties a Qt item to its scene object. An item gets one when it carries a component or when code first
/// asks for it, so mere decoration costs nothing.
struct Node {
    Node();
    ~Node();

    static Node* Find(const QQuickItem* item);
    static Node& Of(QQuickItem* item);
    /// Gives every item in and below `root` the components it declares. Dormant ones run no hooks.
    static void Adopt(QQuickItem* root, bool dormant = false);

    /// Throws `SceneError` once Qt has deleted the item.
    QQuickItem& Item() const;
    /// The item that holds this object's place among its siblings.
    QQuickItem& Seat() const;
    /// "Prefabs/Card (Card/Title)": the template and the object, for messages.
    std::string Describe() const;

    Component& Attach(std::unique_ptr<Component> component, QObject* source);
    /// Runs the last hooks of this object and those below it, and hands their remains to the stage.
    void TearDown();
    Placement& Place();
    Observable<PointerEvent> Listen(PointerSignal signal);
    bool Hears(PointerSignal signal) const
    {
        const auto& subject = Pointer[static_cast<std::size_t>(signal)];
        return subject && subject->HasObservers();
    }
    bool StopsPointer() const;

    SceneObject* Object = nullptr;
    QPointer<QQuickItem> QtItem;
    /// The context of every connection made for this node.
    QObject Link;
    std::vector<std::unique_ptr<Component>> Components;
    Tovrik::Lifetime Life;
    std::string Tag;
    /// For a root: the scene that owns it, unless it is kept across scenes.
    std::string Scene;
    bool Kept = false;

    std::unique_ptr<Placement> Placed;
    std::optional<int> SortingOrder;
    std::unique_ptr<Layer> Lifted;

    std::array<std::unique_ptr<Subject<PointerEvent>>, static_cast<std::size_t>(PointerSignal::Count)>
        Pointer;
    std::function<bool(QPointF)> HitTest;
    std::optional<bool> BlocksInput;
    bool Interactable = true;

    QPointer<QObject> Animation;
    QMetaObject::Connection AnimationEnd;
    std::unique_ptr<Subject<std::string>> AnimationFinished;

    /// Already out of its parent's `Children`, though not destroyed yet.
    bool Detached = false;
    bool Dying = false;

private:
    static Node& Make(QQuickItem* item);
    static void Collect(QQuickItem* item, std::vector<Node*>& made);
    void AttachDeclaredComponents();
};

// The tree as game code sees it: an item lifted into a layer still counts as its old parent's child.

/// The item of `parent`, or the canvas for none. Throws `SceneError` if it has been destroyed.
QQuickItem& HolderFor(const Handle<SceneObject>& parent);
/// Null for a root.
QQuickItem* ParentOf(const QQuickItem* item);
/// Anchors `item` to fill `target`, as `anchors.fill` does in QML.
void Fill(QQuickItem& item, QQuickItem* target);
std::vector<QQuickItem*> ChildrenOf(const QQuickItem* item);
bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor);
bool IsVisibleSelf(const QQuickItem* item);
QString NameOf(const QQuickItem* item);
/// Equal but for the case of the first letter.
bool IsSameName(QStringView a, QStringView b);
/// From the item's own coordinates to the canvas's, both y-down.
QTransform CanvasTransform(const QQuickItem* item);
/// Whether a Layout, or a Layout or a positioner, places the children of `item`.
bool IsLayout(const QQuickItem* item);
bool ArrangesChildren(const QQuickItem* item);

/// The index of a property that QML (not C++) declares on `object`, or -1.
int DeclaredProperty(const QObject* object, const char* name);
Value ReadProperty(QObject* object, int index);
QVariant ToVariant(const Value& value);

} // namespace Tovrik
