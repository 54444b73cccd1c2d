/*
 * Runs the one window and the life of what is in it: it fits the canvas, starts and updates
 * components and carries out deletions. `current` points to the only stage, and a second one is
 * refused. Work that callbacks may add to waits in queues, which are swapped out or walked by
 * index until nothing is left. `StartComponents` moves waiting components into `updating`, which
 * the two update passes walk, and `EndFrame` destroys what is due and settles the layout.
 * `ShownChange` sorts the pending changes by whether they would be seen.
 */
#include "engine/qt/Stage.h"

#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/Folders.h"
#include "engine/Screen.h"
#include "engine/qt/Layer.h"
#include "engine/qt/Node.h"
#include "engine/qt/QtInternals.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QIcon>
#include <QtQuick/QSGRectangleNode>
#include <fmt/format.h>
#include <ranges>

namespace Tovrik {

/// A rectangle of one colour, drawn with the scene graph's own node for one.
class StageFloor final : public QQuickItem {
public:
    // Without this flag Qt never calls `updatePaintNode`.
    explicit StageFloor(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    void SetColor(const QColor& wanted)
    {
        // Setting the same colour again must not ask for another frame.
        if (wanted == color)
            return;
        color = wanted;
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override
    {
        auto* node = static_cast<QSGRectangleNode*>(old);
        // There is no node at the first drawing. Later ones reuse the node that was returned,
        // which the scene graph owns.
        if (!node)
            node = window()->createRectangleNode();
        node->setRect(boundingRect());
        node->setColor(color);
        return node;
    }

private:
    QColor color = Qt::white;
};
namespace {

// Both limits are width divided by height.
constexpr qreal NARROWEST = 9.0 / 21;
constexpr qreal WIDEST = 3.0 / 4;

Stage* current = nullptr;

/// Whether `item` is, or lies inside, an item that declares `property bool ambient: true`.
bool InAmbient(QQuickItem* item)
{
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (up->property("ambient").toBool())
            return true;
    return false;
}

// Lists an item after everything below it, so walking the list backwards meets parents before
// their children.
void ListChildrenFirst(QQuickItem* item, std::vector<QPointer<QQuickItem>>& items)
{
    for (QQuickItem* child : item->childItems())
        ListChildrenFirst(Layer::ItemSeatedAt(child), items);
    items.push_back(item);
}

} // namespace

Stage::Stage(QSize windowSize)
    : window(std::make_unique<QQuickWindow>()), surround(new QQuickItem(window->contentItem())),
      floor(new StageFloor(window->contentItem())), canvas(new QQuickItem(window->contentItem())),
      wings(new QQuickItem(window->contentItem()))
{
    // Checked before `current` is set. A constructor that throws runs no destructor, so the
    // running stage stays registered.
    if (current)
        throw SceneError("An application is already running");
    current = this;

    // `FitCanvas` puts the corner at the viewport's corner and then scales. Scaling around the
    // centre, Qt's default, would shift that corner.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    wings->setVisible(false);
    wings->setSize({Screen::REFERENCE_SIZE.X, Screen::REFERENCE_SIZE.Y});
    window->setTitle("Tovrik");
    // The desktop entry names the same picture, installed in the icon theme.
    window->setIcon(QIcon(QString::fromStdString((Folders::Resources() / "icons/app_icon.svg").string())));
    window->setMinimumSize({180, 320});
    window->resize(windowSize);
    FitCanvas();
    QObject::connect(window.get(), &QWindow::widthChanged, canvas, [this] { FitCanvas(); });
    QObject::connect(window.get(), &QWindow::heightChanged, canvas, [this] { FitCanvas(); });
}

Stage::~Stage()
{
    // The objects go while the window still holds their items. Closing the window may leave more
    // to delete, hence the second call, and `current` is cleared last so that `Current()` answers
    // throughout.
    DestroyEverything();
    window.reset();
    DeleteRemains();
    current = nullptr;
}

bool Stage::Exists()
{
    return current != nullptr;
}

Stage& Stage::Current()
{
    if (!current)
        throw SceneError("No application is running");
    return *current;
}

QRectF Stage::Viewport() const
{
    // At least 1, so that a window without a size does not lead to a scale of 0, by which
    // `FitCanvas` divides.
    const qreal fullWidth = std::max(window->width(), 1);
    const qreal fullHeight = std::max(window->height(), 1);
    // A window of 1600 by 1000 is too wide: the width becomes 750, with 425 free on the left. One
    // of 400 by 1200 is too tall: the height becomes 934, starting at 133.
    const qreal width = std::min(fullWidth, std::ceil(fullHeight * WIDEST));
    const qreal height = std::min(fullHeight, std::ceil(fullWidth / NARROWEST));
    return {std::floor((fullWidth - width) / 2), std::floor((fullHeight - height) / 2), width, height};
}

void Stage::FitCanvas()
{
    const QRectF viewport = Viewport();
    // The smaller ratio wins, so in its own units the canvas is never smaller than the reference
    // size. One side matches it and the other takes the room to spare.
    const qreal scale =
        std::min(viewport.width() / Screen::REFERENCE_SIZE.X, viewport.height() / Screen::REFERENCE_SIZE.Y);
    canvas->setPosition(viewport.topLeft());
    canvas->setScale(scale);
    canvas->setSize(viewport.size() / scale);
    // The texture size is derived from the viewport, so a reduced scale has to be applied again.
    SetRenderScale(renderScale);

    const bool framed = viewport.size() != QSizeF(window->size());
    surround->setSize(window->size());
    surround->setVisible(framed);
    floor->setPosition(viewport.topLeft());
    floor->setSize(viewport.size());
    floor->setVisible(framed);
}

void Stage::SetBackdrop(const QColor& color)
{
    // Compared before the window takes the new colour. The flag stays set through further calls
    // until `ShownChange` clears it.
    backdropChanged = backdropChanged || color != window->color();
    window->setColor(color);
    floor->SetColor(color);
}

void Stage::SetRenderScale(float scale)
{
    const bool wasReduced = renderScale < 1;
    renderScale = scale;
    // Going from reduced back to full scale must pass this test, because the layer still has to be
    // switched off below.
    if (!wasReduced && scale >= 1)
        return;
    // The item's `layer` group, set as QML sets `layer.textureSize` and the rest.
    QObject* texture = canvas->property("layer").value<QObject*>();
    const auto set = [texture](const char* name, const QVariant& value) {
        if (!texture || !texture->setProperty(name, value))
            throw SceneError(fmt::format("The canvas's layer has no property [{}]", name));
    };
    set("textureSize", (Viewport().size() * window->devicePixelRatio() * scale).toSize());
    set("smooth", true);
    set("enabled", scale < 1);
}

void Stage::DestroyLater(SceneObject& object, float delaySeconds)
{
    // A delay of 0 is already due at the next `EndFrame`.
    doomed.push_back({object, Clock::Seconds() + delaySeconds});
}

void Stage::Forget(const QQuickItem* item)
{
    // The object is only moved aside, so code still running in it can finish before
    // `DeleteRemains` frees it. `item` serves only as a key, and an unknown one does nothing.
    if (auto entry = Objects.extract(item))
        deadObjects.push_back(std::move(entry.mapped()));
}

void Stage::RefreshActivation()
{
    while (!activated.empty()) {
        // A refresh may destroy the object, add components to it or activate others. So the handle
        // and the count are checked at each step, and the outer loop takes what was added.
        for (const Handle<SceneObject>& object : std::exchange(activated, {}))
            for (std::size_t i = 0; object && i < object->Internals().Components.size(); ++i)
                ComponentState::Of(*object->Internals().Components[i]).Refresh();
    }
}

void Stage::SettleLayout()
{
    // Polishing may lead back here, and the pass already running then does the work.
    if (settling)
        return;
    const QScopedValueRollback guard(settling, true);
    // A lifted item and its seat inform each other, so they take a second pass to agree.
    for (int pass = Layers.empty() ? 1 : 2; pass > 0; --pass) {
        QtInternals::PolishItems(*window);
        for (std::size_t i = 0; i < Layers.size(); ++i)
            Layers[i]->Follow();
    }
}

void Stage::StartComponents()
{
    for (const QPointer<QObject>& behaviour : std::exchange(behaviours, {})) {
        // The item may be gone by now, lie outside a window or already have its node.
        auto* item = behaviour ? qobject_cast<QQuickItem*>(behaviour->parent()) : nullptr;
        if (item && item->window() && !Node::Find(item))
            EngineLog::Guard("Attaching a Behaviour", [item] { Node::Adopt(item); });
    }

    RefreshActivation();
    while (!starting.empty()) {
        // Settled before each batch, so that `Start` finds items with their sizes in place,
        // including those that the previous batch made.
        SettleLayout();
        for (const Handle<Component>& component : std::exchange(starting, {})) {
            if (!component)
                continue;
            ComponentState& state = ComponentState::Of(*component);
            // A component may have been stopped while it waited, or already be started.
            if (state.Running && !state.Started) {
                updating.push_back(component);
                state.Start();
            }
        }
        RefreshActivation();
    }
}

void Stage::UpdateComponents()
{
    // Finished entries are dropped before the loop, not in it. Nothing may be added to `updating`
    // during the walk, so new components wait in `starting`.
    std::erase_if(updating, [](const Handle<Component>& component) {
        if (!component)
            return true;
        const ComponentState& state = ComponentState::Of(*component);
        return !state.WantsUpdate && !state.WantsLateUpdate;
    });
    for (const Handle<Component>& component : updating)
        if (component)
            ComponentState::Of(*component).Update();
}

void Stage::LateUpdateComponents()
{
    for (const Handle<Component>& component : updating)
        if (component)
            ComponentState::Of(*component).LateUpdate();
}

void Stage::EndFrame()
{
    // An `OnDestroy` may doom more objects, which go in the same frame.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].Object && doomed[i].At <= Clock::Seconds())
            doomed[i].Object->DestroyNow();
    // Also drops entries whose object was destroyed in some other way before its time came.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.Object; });
    DeleteRemains();
    // Comes after the deletions, so that the remaining items can close the gaps before the next
    // drawing.
    SettleLayout();
    RefreshActivation();
}

Stage::Change Stage::ShownChange()
{
    if (std::exchange(backdropChanged, false))
        return Change::Shown;
    Change change = Change::Unseen;
    const bool listed = QtInternals::EachChangeSeen(*window, [&](QQuickItem& item) {
        // One change outside ambient items decides the answer and ends the walk. An ambient one is
        // noted, and the search goes on for something stronger.
        if (!InAmbient(&item)) {
            change = Change::Shown;
            return false;
        }
        change = Change::Ambient;
        return true;
    });
    // Without a usable list the change counts as shown, so that no needed frame is missed.
    return listed ? change : Change::Shown;
}

void Stage::DeleteRemains()
{
    // Destructors may put more on these lists, so the rounds go on until all three are empty.
    while (!deadItems.empty() || !deadObjects.empty() || !deadComponents.empty()) {
        std::vector<QPointer<QQuickItem>> items;
        for (const QPointer<QQuickItem>& item : std::exchange(deadItems, {}))
            if (item)
                ListChildrenFirst(item, items);

        // Components go first: their destructors may still look at their items.
        for (const QPointer<QQuickItem>& item : items) {
            if (Node* node = item ? Node::Find(item) : nullptr) {
                node->TearDown();
                // The list is moved out of the node first, so a destructor that looks at the node
                // finds it empty, not half destroyed.
                std::exchange(node->Components, {}).clear();
            }
        }
        std::exchange(deadComponents, {}).clear();

        // Marked items evaluate no bindings, which would otherwise complain as their parents vanish.
        for (const QPointer<QQuickItem>& item : items)
            if (item && !QtInternals::IsQueuedForDeletion(item))
                QtInternals::QueueForDeletion(item);
        // Parents go first. Items deleted along with them leave null pointers behind, and deleting
        // null does nothing.
        for (const QPointer<QQuickItem>& item : items | std::views::reverse)
            delete item.data();
        std::exchange(deadObjects, {}).clear();
    }
}

void Stage::DestroyEverything()
{
    for (const QQuickItem* holder : {canvas, wings, surround}) {
        // The newest go first, so that the root that owns the services outlives their users.
        for (auto roots = ChildrenOf(holder); !roots.empty(); roots = ChildrenOf(holder))
            Node::Of(roots.back()).TearDown();
    }
    DeleteRemains();
    LoadedScenes.clear();
    ActiveScene.clear();
}

} // namespace Tovrik
