/*
 * Gives game code its handle on one item of the Qt tree. Names, parents, visibility and opacity
 * are read from and written to the item itself, while the `Node` beside it keeps the rest: tag,
 * components, sorting order, scene and the running animation. An object's place among its siblings
 * is changed through the node's seat, and a sorting order can lift the item into a `Layer`, so
 * `SetParent` undoes the lift before it moves the item and redoes it afterwards. Calls that can
 * change what is visible end with `RefreshActivation` on the stage.
 */
#include "engine/SceneObject.h"

#include "engine/EngineLog.h"
#include "engine/qt/Layer.h"
#include "engine/qt/Node.h"
#include "engine/qt/Placement.h"
#include "engine/qt/QtInternals.h"
#include "engine/qt/SignalRelay.h"
#include "engine/qt/Stage.h"

#include <QtQml/QQmlProperty>
#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

int VisibleProperty()
{
    // Looked up once for all items: `visible` belongs to `QQuickItem` itself, and derived types
    // keep the index of an inherited property.
    static const int index = QQuickItem::staticMetaObject.indexOfProperty("visible");
    return index;
}

QQuickItem* FindBelow(const QQuickItem* root, QStringView name)
{
    // Searches level by level, so the nearest match wins: a `Title` two levels down is found
    // before one three levels down. `root` itself is not tested. The list grows during the loop,
    // hence the index instead of an iterator.
    std::vector<QQuickItem*> queue = ChildrenOf(root);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (IsSameName(NameOf(queue[i]), name))
            return queue[i];
        std::ranges::copy(ChildrenOf(queue[i]), std::back_inserter(queue));
    }
    return nullptr;
}

void AppendComponents(const QQuickItem* item, std::vector<Component*>& components)
{
    // An item that has no node yet is skipped, so looking for components does not create one.
    if (const Node* node = Node::Find(item))
        for (const auto& component : node->Components)
            components.push_back(component.get());
}

void AppendComponentsBelow(const QQuickItem* item, bool activeOnly, std::vector<Component*>& components)
{
    // Ends the whole branch, including the item that the search starts from: asked for active ones
    // only, an inactive object gives nothing.
    if (activeOnly && !item->isVisible())
        return;
    AppendComponents(item, components);
    for (const QQuickItem* child : ChildrenOf(item))
        AppendComponentsBelow(child, activeOnly, components);
}

/// Whether `object` is one of QML's animations, known by what every `Animation` has: QML gives them no C++
/// type of its own but their methods, signals and properties by name.
bool IsAnimation(const QObject* object)
{
    const QMetaObject& type = *object->metaObject();
    return type.indexOfSignal("finished()") >= 0 && type.indexOfMethod("restart()") >= 0 &&
           type.indexOfMethod("stop()") >= 0 && type.indexOfProperty("running") >= 0 &&
           type.indexOfProperty("loops") >= 0;
}

QObject* FindAnimation(const QQuickItem& item, std::string_view name)
{
    // Goes from the child added last to the first, so of two animations with one name the later is
    // taken. Only direct children count.
    for (QObject* child : item.children() | std::views::reverse)
        if (child->objectName() == ToQt(name) && IsAnimation(child))
            return child;
    return nullptr;
}

} // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string_view name, Handle<SceneObject> parent)
{
    QQuickItem& holder = HolderFor(parent);
    // The holder becomes both the owner, which deletes the item with itself, and the visual
    // parent.
    auto* item = new QQuickItem(&holder);
    item->setObjectName(ToQt(name));
    // A holder that arranges its children sets their places itself, and anchors that fill it would
    // work against that.
    if (!ArrangesChildren(&holder))
        Fill(*item, &holder);
    return ObjectOf(item);
}

std::string SceneObject::Name() const
{
    return NameOf(&node->Item()).toStdString();
}

void SceneObject::SetName(std::string_view name)
{
    node->Item().setObjectName(ToQt(name));
}

std::string SceneObject::Path() const
{
    QStringList names;
    // Items without a name leave no gap in the path. `Find` searches at any depth below each name,
    // so it does not stumble over those left out.
    for (const QQuickItem* item = &node->Item(); item; item = ParentOf(item))
        if (const QString name = NameOf(item); !name.isEmpty())
            names.prepend(name);
    return names.join('/').toStdString();
}

std::string SceneObject::Tag() const
{
    return node->Tag;
}

void SceneObject::SetTag(std::string_view tag)
{
    node->Tag = tag;
}

void SceneObject::SetActive(bool active)
{
    // `DestroyChildren` marks its objects so; code that still holds one cannot show it again while
    // it waits for its end.
    if (node->Detached)
        return;
    // Once code has decided, a binding in the template must not overrule it.
    QtInternals::RemoveBinding(node->Item(), VisibleProperty());
    node->Item().setVisible(active);
    node->Seat().setVisible(active);
    // Comes after both flags are set, so that the stage does not see the item and its seat
    // disagree.
    Stage::Current().RefreshActivation();
}

bool SceneObject::IsActiveSelf() const
{
    // The object's own flag: true also for an active object inside an inactive parent, where
    // `IsActive` gives false.
    return IsVisibleSelf(&node->Item());
}

bool SceneObject::IsActive() const
{
    // The Qt item may be gone before the object, which then counts as inactive.
    return node->QtItem && node->QtItem->isVisible();
}

void SceneObject::Destroy(float delaySeconds)
{
    Stage::Current().DestroyLater(*this, delaySeconds);
}

void SceneObject::DestroyNow()
{
    node->TearDown();
}

void SceneObject::DestroyChildren()
{
    // Runs over a copy of the list, and checks each handle, because ending one child may run code
    // that ends another.
    for (const Handle<SceneObject>& child : Children()) {
        if (!child)
            continue;
        child->Destroy();
        // Destruction comes later, so the child is hidden now. This must stand before `Detached`
        // is set, since `SetActive` does nothing on a detached object and the child would stay on
        // screen. The handle is tested again because hiding may run code that destroys the child.
        child->SetActive(false);
        if (child)
            child->node->Detached = true;
    }
}

void SceneObject::KeepAcrossScenes()
{
    if (Parent())
        throw SceneError(node->Describe() + ": only a root can be kept across scenes");
    // An object kept across scenes belongs to none. `SetParent` takes this back when it moves the
    // object under another holder.
    node->Scene.clear();
    node->Kept = true;
}

Lifetime& SceneObject::Lifetime()
{
    return node->Life;
}

Handle<SceneObject> SceneObject::Parent() const
{
    QQuickItem* parent = ParentOf(&node->Item());
    return parent ? &ObjectOf(parent) : nullptr;
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPosition)
{
    // An object put under its own descendant would close a loop, and the walks up to the root
    // would not end.
    if (parent && parent->IsWithin(*this))
        throw SceneError(node->Describe() + ": an object cannot be put inside itself");
    QQuickItem& item = node->Item();
    QQuickItem& holder = HolderFor(parent);
    // Under the same holder only the order changes: the object goes last and keeps its position,
    // anchors and scene.
    if (node->Seat().parentItem() == &holder) {
        SetAsLastSibling();
        return;
    }

    // Place, size and anchoring are read before the move, because afterwards they would be worked
    // out against the new parent.
    Placement& place = node->Place();
    const Vector2 world = Position();
    const Vector2 size = Size();
    const Placement::Anchoring anchoring = place.Anchors();
    const bool wasArranged = ArrangesChildren(ParentOf(&item));
    // Anchors made in code name the old parent itself, so they cannot follow as a template's do.
    if (ArrangesChildren(&holder))
        place.Release();
    else if (place.IsAnchored() && (keepWorldPosition || !qmlContext(&item)))
        place.SetAnchors(anchoring);

    // A lifted item must first be put back, or the move would pull it out of its layer. The order
    // is remembered here and set again under the new parent, which makes a new layer there.
    const std::optional<int> order = node->SortingOrder;
    ClearSortingOrder();
    // Both parents change: `setParent` moves the ownership, `setParentItem` the place on screen.
    // With only the second, the old parent would still delete the item.
    item.setParent(&holder);
    item.setParentItem(&holder);
    // The object now belongs to the active scene, whichever it came from, and is no longer kept
    // across scenes.
    node->Scene = Stage::Current().ActiveScene;
    node->Kept = false;
    if (order)
        SetSortingOrder(*order);
    place.FollowParent();

    if (!ArrangesChildren(&holder)) {
        if (keepWorldPosition) {
            // The size is restored before the position, so that the world position set last is the
            // one that holds.
            if (Size() != size)
                SetSize(size);
            SetPosition(world);
        } else if (!wasArranged) {
            // Keeps the same offset under the new parent. An object that its old holder arranged
            // is left out, since its offset was the holder's doing.
            SetAnchoredPosition(anchoring.Position);
        }
    }
    Stage::Current().RefreshActivation();
}

std::vector<Handle<SceneObject>> SceneObject::Children() const
{
    std::vector<Handle<SceneObject>> children;
    // A repeater is an item in the tree only to create its siblings, so it is not shown to the
    // game as a child.
    for (QQuickItem* child : ChildrenOf(&node->Item()))
        if (!child->inherits("QQuickRepeater"))
            children.push_back(ObjectOf(child));
    return children;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return Tovrik::IsWithin(&node->Item(), &ancestor.node->Item());
}

int SceneObject::SiblingIndex() const
{
    const std::vector<QQuickItem*> siblings = ChildrenOf(node->Seat().parentItem());
    return static_cast<int>(std::ranges::find(siblings, &node->Item()) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<QQuickItem*> others = ChildrenOf(node->Seat().parentItem());
    // The index counts without the object itself. In A, B, C, moving A to 1 leaves B, C and puts A
    // before C: B, A, C, where A does stand at 1.
    std::erase(others, &node->Item());
    if (others.empty())
        return;
    // A negative index means the first place and one past the end the last. Qt stacks an item only
    // beside one of the same parent, hence the seats on both sides.
    if (index < std::ssize(others))
        node->Seat().stackBefore(&Node::Of(others[static_cast<std::size_t>(std::max(index, 0))]).Seat());
    else
        node->Seat().stackAfter(&Node::Of(others.back()).Seat());
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const
{
    QQuickItem* item = &node->Item();
    // Each name is looked for below the match before it, with no way back: if the nearest `Row`
    // has no `Title`, `Row/Title` finds nothing, even where another `Row` has one.
    for (const QString& name : ToQt(path).split('/'))
        if (item = FindBelow(item, name); !item)
            return {};
    return ObjectOf(item);
}

std::vector<Component*> SceneObject::Components(Reach reach) const
{
    std::vector<Component*> components;
    if (reach == Reach::Children || reach == Reach::ActiveChildren) {
        AppendComponentsBelow(&node->Item(), reach == Reach::ActiveChildren, components);
        return components;
    }
    // The object's own components come first, then with `Reach::Parents` those of the nearest
    // parent and so on up, so the first match is the closest.
    for (const auto& component : node->Components)
        components.push_back(component.get());
    if (reach == Reach::Parents)
        for (const QQuickItem* item = ParentOf(&node->Item()); item; item = ParentOf(item))
            AppendComponents(item, components);
    return components;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (node->Dying)
        throw SceneError(node->Describe() + ": cannot add a component to a destroyed object");
    Component& attached = node->Attach(std::move(component), nullptr);
    ComponentState& state = ComponentState::Of(attached);
    // A component that cannot be filled is taken off again before the error goes on, so the object
    // does not keep one that was never created.
    try {
        state.Fill();
    } catch (...) {
        attached.Remove();
        throw;
    }
    // `Create` needs the filled component, and `Refresh` follows once it exists.
    state.Create();
    state.Refresh();
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw SceneError(fmt::format("{} has no [{}]", node->Describe(), Detail::ClassName(type)));
}

float SceneObject::GroupAlpha() const
{
    // The object's own value. Qt multiplies it into everything below: a child at 0.5 in a group at
    // 0.5 is drawn at 0.25.
    return static_cast<float>(node->Item().opacity());
}

void SceneObject::SetGroupAlpha(float alpha)
{
    node->Item().setOpacity(alpha);
}

bool SceneObject::ReceivesInput() const
{
    return QtInternals::IsEnabledSelf(node->Item());
}

void SceneObject::SetReceivesInput(bool receives)
{
    node->Item().setEnabled(receives);
}

void SceneObject::SetBlocksInput(bool blocks)
{
    node->BlocksInput = blocks;
}

void SceneObject::SetGroupInteractable(bool interactable)
{
    node->Interactable = interactable;
}

bool SceneObject::IsGroupInteractable() const
{
    // One ancestor that is switched off is enough to switch off all below it. Items without a node
    // have no say.
    for (const QQuickItem* item = &node->Item(); item; item = ParentOf(item))
        if (const Node* above = Node::Find(item); above && !above->Interactable)
            return false;
    return true;
}

void SceneObject::SetSortingOrder(int order)
{
    node->SortingOrder = order;
    // The layer is made once and reused, so a second call only changes its height. A root has no
    // parent to be lifted out of and takes the order on its own item.
    if (!node->Lifted && ParentOf(&node->Item()))
        node->Lifted = std::make_unique<Layer>(node->Item());
    (node->Lifted ? *node->Lifted : node->Item()).setZ(order);
}

void SceneObject::ClearSortingOrder()
{
    // The item must leave the layer before the layer is deleted below. Without a layer, `z`
    // returns to 0 only if an order had been set, so that a `z` from a template survives.
    if (node->Lifted)
        node->Lifted->PutBack();
    else if (node->SortingOrder)
        node->Item().setZ(0);
    node->Lifted.reset();
    node->SortingOrder.reset();
}

bool SceneObject::HasSortingOrder() const
{
    return node->SortingOrder.has_value();
}

int SceneObject::SortingOrder() const
{
    // The nearest order counts: a button in a panel with order 5 has 5, unless it or something
    // between has its own. 0 can also mean that none is set.
    for (const QQuickItem* item = &node->Item(); item; item = ParentOf(item))
        if (const Node* above = Node::Find(item); above && above->SortingOrder)
            return *above->SortingOrder;
    return 0;
}

Observable<PointerEvent> SceneObject::PointerDown()
{
    return node->Listen(PointerSignal::Down);
}

Observable<PointerEvent> SceneObject::PointerUp()
{
    return node->Listen(PointerSignal::Up);
}

Observable<PointerEvent> SceneObject::Clicked()
{
    return node->Listen(PointerSignal::Click);
}

Observable<PointerEvent> SceneObject::DragBegan()
{
    return node->Listen(PointerSignal::DragBegan);
}

Observable<PointerEvent> SceneObject::Dragged()
{
    return node->Listen(PointerSignal::Dragged);
}

Observable<PointerEvent> SceneObject::DragEnded()
{
    return node->Listen(PointerSignal::DragEnded);
}

Observable<PointerEvent> SceneObject::WheelTurned()
{
    return node->Listen(PointerSignal::Wheel);
}

bool SceneObject::HasAnimation(std::string_view name) const
{
    return FindAnimation(node->Item(), name) != nullptr;
}

void SceneObject::PlayAnimation(std::string_view name)
{
    // Looked up before anything stops, so that a wrong name leaves the current animation running.
    QObject* animation = FindAnimation(node->Item(), name);
    if (!animation)
        throw SceneError(fmt::format("{} has no animation [{}]", node->Describe(), name));

    StopAnimation();
    node->Animation = animation;
    // The relay hangs on the node's link, where `StopAnimation` finds it. It copies the name, as
    // the caller's view may be gone by the end, and the guard keeps a listener's exception from
    // passing through Qt.
    auto* relay = new SignalRelay(node->Link, [this, name = std::string(name)] {
        if (node->AnimationFinished)
            EngineLog::Guard("The end of an animation", [&] { node->AnimationFinished->OnNext(name); });
    });
    // Connected before the restart, so that an animation with no length, which may end at once, is
    // still heard. The connection goes by name, as QML's animations have no public C++ type.
    node->AnimationEnd = QObject::connect(animation, SIGNAL(finished()), relay, SLOT(Fire()));
    QMetaObject::invokeMethod(animation, "restart");
}

void SceneObject::StopAnimation()
{
    // Disconnected before the stop, so that an animation cut short is not reported as finished.
    QObject::disconnect(node->AnimationEnd);
    // A relay may be the caller, from the end of the animation that it follows.
    for (SignalRelay* relay : node->Link.findChildren<SignalRelay*>(Qt::FindDirectChildrenOnly))
        relay->deleteLater();
    if (node->Animation)
        QMetaObject::invokeMethod(node->Animation, "stop");
}

Observable<std::string> SceneObject::AnimationFinished()
{
    // Made on first demand. The relay looks for it only when the animation ends, so a listener
    // that comes after `PlayAnimation` still hears the end.
    if (!node->AnimationFinished)
        node->AnimationFinished = std::make_unique<Subject<std::string>>();
    return *node->AnimationFinished;
}

Value SceneObject::Property(std::string_view name) const
{
    // Qt needs a null-terminated name, which a string view does not promise, hence the copy.
    const int index = node->Item().metaObject()->indexOfProperty(std::string(name).c_str());
    if (index < 0)
        throw SceneError(fmt::format("{} has no property [{}]", node->Describe(), name));
    return ReadProperty(&node->Item(), index);
}

void SceneObject::SetProperty(std::string_view name, const Value& value)
{
    if (!QQmlProperty::write(&node->Item(), ToQt(name), ToVariant(value)))
        throw SceneError(
            fmt::format("{} has no property [{}] that takes this value", node->Describe(), name));
    // The property may be `visible` or drive a binding on it, so activation is worked out anew.
    Stage::Current().RefreshActivation();
}

} // namespace Tovrik
