/*
 * Links Qt items to scene objects, from the first lookup to the teardown. `Adopt` collects the
 * items of a tree that need a node, attaches their components, fills the fields of all of them and
 * only then runs hooks. `TearDown` goes the other way: hooks, lifetimes, handles, then the item
 * itself goes to the stage. Both work on nodes kept in the stage's `Objects`, keyed by item. The
 * free functions at the end walk the tree as if no item had ever been lifted into a layer.
 */
#include "engine/qt/Node.h"

#include "engine/EngineLog.h"
#include "engine/qt/Layer.h"
#include "engine/qt/Placement.h"
#include "engine/qt/QmlRuntime.h"
#include "engine/qt/QtInternals.h"
#include "engine/qt/Stage.h"

#include <QtQml/QQmlProperty>
#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

bool NeedsNode(const QQuickItem* item)
{
    return FindWidgetType(item) || !Behaviour::On(item).empty() || DeclaredProperty(item, "tag") >= 0 ||
           DeclaredProperty(item, "sortingOrder") >= 0;
}

// Lists a node before those below it, and reaches lifted items through their seats.
void GatherNodes(const QQuickItem* item, std::vector<Node*>& nodes)
{
    if (Node* node = Node::Find(item))
        nodes.push_back(node);
    for (QQuickItem* child : item->childItems())
        GatherNodes(Layer::ItemSeatedAt(child), nodes);
}

std::vector<ComponentState*> StatesOf(const std::vector<Node*>& nodes)
{
    std::vector<ComponentState*> states;
    for (const Node* node : nodes)
        for (const auto& component : node->Components)
            states.push_back(&ComponentState::Of(*component));
    return states;
}

} // namespace

Node::Node() = default;
Node::~Node() = default;

Node* Node::Find(const QQuickItem* item)
{
    const auto& objects = Stage::Current().Objects;
    const auto found = objects.find(item);
    return found == objects.end() ? nullptr : &found->second->Internals();
}

Node& Node::Of(QQuickItem* item)
{
    if (Node* node = Find(item))
        return *node;
    if (!NeedsNode(item))
        return Make(item);
    // Adopting covers the whole subtree, and `Collect` is sure to include this item because it has
    // no node yet and needs one, so the lookup after it cannot come back null.
    Adopt(item);
    return *Find(item);
}

Node& Node::Make(QQuickItem* item)
{
    auto& object = Stage::Current().Objects[item];
    object.reset(new SceneObject);
    Node& node = object->Internals();
    node.Object = object.get();
    node.QtItem = item;
    node.Scene = Stage::Current().ActiveScene;

    // A Repeater or a Loader deletes its items without asking.
    QObject::connect(item, &QObject::destroyed, &node.Link, [&node, item] {
        node.TearDown();
        Stage::Current().Forget(item);
    });
    return node;
}

// Adds children before their parent. Items that already have a node are passed over, so adopting a
// tree again attaches nothing twice, and a root gets a node even if it declares nothing.
void Node::Collect(QQuickItem* item, std::vector<Node*>& made)
{
    for (QQuickItem* child : ChildrenOf(item))
        Collect(child, made);
    const bool isRoot = !ParentOf(item);
    if (!Find(item) && (isRoot || NeedsNode(item)))
        made.push_back(&Make(item));
}

void Node::AttachDeclaredComponents()
{
    for (Behaviour* behaviour : Behaviour::On(QtItem)) {
        const ComponentFactory create = FindComponentFactory(behaviour->Type.toStdString());
        if (!create)
            throw SceneError(fmt::format("{}: no component is registered as [{}]", Describe(),
                                         behaviour->Type.toStdString()));
        ComponentState::Of(Attach(create(), behaviour)).Enabled = behaviour->Enabled;
    }
    if (const Detail::WidgetType* widget = FindWidgetType(QtItem)) {
        auto found =
            std::ranges::find_if(Components, [widget](const auto& each) { return widget->Matches(*each); });
        if (found == Components.end()) {
            Attach(widget->Create(), nullptr);
            // Attaching may reallocate the vector, so the old iterator is no longer valid.
            found = Components.end() - 1;
        }
        // Brings the widget to the front and keeps the order of the rest: A, B, W becomes W, A, B.
        std::rotate(Components.begin(), found, found + 1);
        ComponentState::Of(*Components.front()).IsWidget = true;
    }
    if (DeclaredProperty(QtItem, "tag") >= 0)
        Tag = QtItem->property("tag").toString().toStdString();
}

void Node::Adopt(QQuickItem* root, bool dormant)
{
    std::vector<Node*> made;
    Collect(root, made);
    for (Node* node : made)
        node->AttachDeclaredComponents();

    // All fields are filled before the first hook runs, so a hook can use the fields of any
    // component adopted with it. Dormant trees are filled too, and a template that does not fit
    // throws for them as well.
    std::vector<ComponentState*> states = StatesOf(made);
    for (ComponentState* state : states)
        state->Fill();
    if (dormant)
        return;

    // `made` lists children first, so walking it backwards lifts a parent before anything below
    // it.
    for (Node* node : made | std::views::reverse)
        if (DeclaredProperty(node->QtItem, "sortingOrder") >= 0)
            node->Object->SetSortingOrder(node->QtItem->property("sortingOrder").toInt());

    // Widgets go first, so that any Behaviour may use any widget of the template.
    std::ranges::stable_partition(states, &ComponentState::IsWidget);
    for (ComponentState* state : states)
        state->Create();
    // A second pass, so that enabling starts only once every component of the tree has been
    // through `Create`.
    for (ComponentState* state : states)
        state->Refresh();
}

QQuickItem& Node::Item() const
{
    if (!QtItem)
        throw SceneError("The object's item has been deleted");
    return *QtItem;
}

QQuickItem& Node::Seat() const
{
    return Lifted ? Lifted->Seat() : Item();
}

std::string Node::Describe() const
{
    if (!QtItem)
        return "A deleted item";
    const QQuickItem* authored = QtItem;
    // Climbs to the nearest item with a QML context, since an item made in code has none to name
    // its template.
    while (authored && !qmlContext(authored))
        authored = ParentOf(authored);
    return fmt::format("{} ({})", authored ? TemplatePathOf(authored) : "No template", Object->Path());
}

Component& Node::Attach(std::unique_ptr<Component> component, QObject* source)
{
    if (Components.empty()) {
        // Hooks may rearrange the tree, so they must not run while Qt is walking it.
        QObject::connect(&Item(), &QQuickItem::visibleChanged, &Link,
                         [this] { Stage::Current().NoteActivation(*Object); });
    }
    ComponentState& state = ComponentState::Of(*component);
    state.Owner = this;
    state.Source = source;
    return *Components.emplace_back(std::move(component));
}

void Node::TearDown()
{
    // A hook may destroy the same object again, and Qt reports the item's deletion later; both end
    // here.
    if (Dying)
        return;
    Dying = true;
    Detached = true;
    // Once Qt has deleted the item there is no tree left to walk, so only this node remains.
    const auto gather = [this] {
        std::vector<Node*> below;
        if (QtItem)
            GatherNodes(QtItem, below);
        else
            below.push_back(this);
        return below;
    };

    // Every hook runs before any handle empties, so a component can still reach its widgets. Parents go
    // first, which lets them rescue a child (into a pool, say) by moving it away.
    for (ComponentState* state : StatesOf(gather()))
        if (state->Owner == this || IsWithin(state->Owner->QtItem, QtItem))
            state->Destroy();

    // The hooks may also have added objects.
    const std::vector<Node*> nodes = gather();
    // Marks the nodes below as well, so that a `TearDown` of their own returns at once.
    for (Node* node : nodes)
        node->Dying = true;
    for (ComponentState* state : StatesOf(nodes))
        state->Destroy();
    for (Node* node : nodes)
        EngineLog::Guard("Ending an object's lifetime", [node] { node->Life.Dispose(); });

    for (ComponentState* state : StatesOf(nodes))
        state->Expire();
    for (Node* node : nodes) {
        node->Object->Expire();
        QObject::disconnect(node->AnimationEnd);
    }
    if (QtItem) {
        QtItem->setVisible(false);
        // The seat of a lifted item would otherwise go on taking up room in the old parent's
        // layout.
        Seat().setVisible(false);
        Stage::Current().Bury(QtItem);
    }
}

Placement& Node::Place()
{
    if (!Placed)
        Placed = std::make_unique<Placement>(*this);
    return *Placed;
}

Observable<PointerEvent> Node::Listen(PointerSignal signal)
{
    auto& subject = Pointer[static_cast<std::size_t>(signal)];
    if (!subject)
        subject = std::make_unique<Subject<PointerEvent>>();
    return *subject;
}

bool Node::StopsPointer() const
{
    // Asks only whether `Listen` has made a subject, whereas `Hears` also wants an observer. An
    // object can therefore stop the pointer while nobody is subscribed.
    return std::ranges::any_of(Pointer, [](const auto& subject) { return subject != nullptr; });
}

QQuickItem& HolderFor(const Handle<SceneObject>& parent)
{
    // An expired handle is an error but an empty one means the canvas, so expiry has to be tested
    // first.
    if (parent.IsExpired())
        throw SceneError("The parent has been destroyed");
    return parent ? parent->Internals().Item() : Stage::Current().Canvas();
}

QQuickItem* ParentOf(const QQuickItem* item)
{
    QQuickItem* parent = item->parentItem();
    // A lifted item's Qt parent is its layer; the real one is where the seat lies.
    if (const auto* layer = dynamic_cast<const Layer*>(parent))
        parent = layer->Seat().parentItem();
    return Stage::Current().HoldsRoots(parent) ? nullptr : parent;
}

void Fill(QQuickItem& item, QQuickItem* target)
{
    if (!QQmlProperty::write(&item, QStringLiteral("anchors.fill"), QVariant::fromValue(target)))
        throw SceneError(fmt::format("{} cannot be anchored", NameOf(&item).toStdString()));
}

std::vector<QQuickItem*> ChildrenOf(const QQuickItem* item)
{
    std::vector<QQuickItem*> children;
    for (QQuickItem* seat : item->childItems()) {
        QQuickItem* child = Layer::ItemSeatedAt(seat);
        const Node* node = Node::Find(child);
        // Leaves out objects being torn down, and the layers themselves, which are not part of the
        // tree that game code sees.
        if (!(node && node->Detached) && !dynamic_cast<Layer*>(child))
            children.push_back(child);
    }
    return children;
}

bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor)
{
    // An item counts as within itself; a null item or a null ancestor gives false.
    while (item && item != ancestor)
        item = ParentOf(item);
    return item != nullptr;
}

bool IsVisibleSelf(const QQuickItem* item)
{
    return QtInternals::IsVisibleSelf(*item);
}

QString NameOf(const QQuickItem* item)
{
    if (QString name = item->objectName(); !name.isEmpty())
        return name;
    const QQmlContext* context = qmlContext(item);
    return context && context->isValid() ? context->nameForObject(item) : QString();
}

bool IsSameName(QStringView a, QStringView b)
{
    // `title` matches `Title` but not `TITLE`, and two empty names do not match.
    return !a.isEmpty() && a.size() == b.size() && a[0].toLower() == b[0].toLower() && a.mid(1) == b.mid(1);
}

QTransform CanvasTransform(const QQuickItem* item)
{
    QTransform total;
    while (item) {
        // Up to a layer or a root's holder the way is Qt's own, which maps it in one call.
        const QQuickItem* top = item;
        // Stops below a layer, where the two parents differ, and the outer loop goes on from the
        // old parent. A lifted item at (5, 5) whose old parent lies at (10, 20) on the canvas thus
        // maps its origin to (15, 25), without relying on the layer's matrix, which
        // `Layer::Follow` computes from this very function.
        while (top->parentItem() && ParentOf(top) == top->parentItem())
            top = top->parentItem();
        total *= item->itemTransform(top->parentItem(), nullptr);
        item = ParentOf(top);
    }
    return total;
}

bool IsLayout(const QQuickItem* item)
{
    return item && item->inherits("QQuickLayout");
}

bool ArrangesChildren(const QQuickItem* item)
{
    return IsLayout(item) || (item && item->inherits("QQuickBasePositioner"));
}

int DeclaredProperty(const QObject* object, const char* name)
{
    const QMetaObject* type = object->metaObject();
    const int index = type->indexOfProperty(name);
    if (index < 0)
        return -1;
    // Climbs past the classes QML generates to the first C++ one, whose `propertyCount` includes
    // inherited properties. If that is 50, C++ owns the indexes 0 to 49, and a `tag` at 50 was
    // declared in QML.
    while (std::string_view(type->className()).find("_QML") != std::string_view::npos)
        type = type->superClass();
    return index >= type->propertyCount() ? index : -1;
}

QQuickItem* ItemOf(const SceneObject& object)
{
    return object.Internals().QtItem;
}

SceneObject& ObjectOf(QQuickItem* item)
{
    return *Node::Of(item).Object;
}

void SetHitTest(SceneObject& object, std::function<bool(QPointF)> contains)
{
    object.Internals().HitTest = std::move(contains);
}

} // namespace Tovrik
