#pragma once

#include "engine/Component.h"

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <unordered_map>

namespace Tovrik {

class Layer;
class StageFloor;

/// The window and everything standing in it: the canvas, the scene objects, and the components that are
/// waiting for a hook. It lives exactly as long as the `Application`.
class Stage {
public:
    explicit Stage(QSize windowSize);
    ~Stage();

    static bool Exists();
    /// Throws `SceneError` when no application is running.
    static Stage& Current();

    QQuickWindow& Window() { return *window; }
    /// The parent of all roots and layers, in canvas units.
    QQuickItem& Canvas() { return *canvas; }
    /// The hidden parent of dormant instances.
    QQuickItem& Wings() { return *wings; }
    bool HoldsRoots(const QQuickItem* item) const
    {
        return item == canvas || item == wings || item == window->contentItem();
    }
    QQuickItem& Surround() { return *surround; }
    void SetBackdrop(const QColor& color);
    /// The game's part of the window.
    QRectF Viewport() const;
    float RenderScale() const { return renderScale; }
    void SetRenderScale(float scale);

    void NoteActivation(SceneObject& object) { activated.push_back(object); }
    void NoteEnabled(Component& component) { starting.push_back(component); }
    /// For a `Behaviour` that QML made by itself, as a Repeater does.
    void NoteBehaviour(QObject* behaviour) { behaviours.push_back(behaviour); }
    void DestroyLater(SceneObject& object, float delaySeconds);
    /// These keep what has been destroyed until the frame ends, when nothing can be running inside it.
    void Bury(QQuickItem* item) { deadItems.push_back(item); }
    void Bury(std::unique_ptr<Component> component) { deadComponents.push_back(std::move(component)); }
    void Forget(const QQuickItem* item);

    /// Runs the `OnEnable` and `OnDisable` hooks that are due.
    void RefreshActivation();
    void SettleLayout();
    void StartComponents();
    void UpdateComponents();
    void LateUpdateComponents();
    void EndFrame();
    void DestroyEverything();
    /// What drawing the window now would show that is new.
    enum class Change {
        /// All that changed since the last frame drawn lies in something not drawn (hidden, or wholly
        /// transparent as a screen under a window is).
        Unseen,
        /// All that would be seen changed in an item marked `ambient` (or inside one): a loop that only
        /// sets the mood, such as falling snow or a slow fade, which the eye cannot follow at every frame.
        Ambient,
        /// Anything else. Nobody asked for a frame unless something changed, so an empty list of changes
        /// is an explicit request.
        Shown,
    };
    Change ShownChange();

    std::unordered_map<const QQuickItem*, std::unique_ptr<SceneObject>> Objects;
    std::vector<Layer*> Layers;
    std::vector<std::string> LoadedScenes;
    std::string ActiveScene;
    int FrameCap = 60;

private:
    struct Doomed {
        Handle<SceneObject> Object;
        double At = 0;
    };

    void FitCanvas();
    void DeleteRemains();

    std::unique_ptr<QQuickWindow> window;
    /// The window's own colour changed, which no item's change tells.
    bool backdropChanged = false;
    QQuickItem* surround;
    /// Keeps the surround from showing through the game.
    StageFloor* floor;
    QQuickItem* canvas;
    QQuickItem* wings;
    float renderScale = 1;
    bool settling = false;

    std::vector<Handle<SceneObject>> activated;
    std::vector<QPointer<QObject>> behaviours;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> updating;
    std::vector<Doomed> doomed;
    std::vector<QPointer<QQuickItem>> deadItems;
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

} // namespace Tovrik
