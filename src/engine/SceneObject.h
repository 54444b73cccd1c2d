#pragma once

#include "engine/Box.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Value.h"
#include "runtime/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

class Component;

/// One item of a scene, with the components attached to it. The scene owns it; everybody else holds a
/// `Handle`. Its geometry is that of its `Box`.
class SceneObject final : public Tracked, public Box {
public:
    /// An empty object that fills `parent`, or the screen as a root of the active scene.
    static Handle<SceneObject> Create(std::string_view name, Handle<SceneObject> parent = {});

    /// Its `objectName`, else its QML id. The root of an instance is named after its template.
    std::string Name() const;
    void SetName(std::string_view name);
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    /// Set in a template with `property string tag: "MainCanvas"`.
    std::string Tag() const;
    void SetTag(std::string_view tag);

    /// Active is QML's `visible`. An inactive object is not drawn or hit, takes no room in a Layout, and
    /// neither its components nor those below it are updated.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    /// Whether it and all its parents are active.
    bool IsActive() const;

    /// Destroys it and everything below it at the end of the frame, or of the frame `delaySeconds` on.
    void Destroy(float delaySeconds = 0);
    /// Runs the hooks and empties the handles at once. The memory lasts until the frame ends.
    void DestroyNow();
    /// Destroys the children at the end of the frame; they are hidden and leave `Children` at once.
    void DestroyChildren();
    /// Keeps this root when its scene is unloaded or replaced.
    void KeepAcrossScenes();
    /// Ends when the object is destroyed.
    Tovrik::Lifetime& Lifetime();

    Handle<SceneObject> Parent() const;
    /// Makes it the last child of `parent` (none: a root). It keeps its anchored position, or else its
    /// place in the world; a Layout places it itself.
    void SetParent(Handle<SceneObject> parent, bool keepWorldPosition = false);
    std::vector<Handle<SceneObject>> Children() const;
    /// Whether `ancestor` is this object or one of its parents.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Later siblings are drawn on top, and come later in a Layout.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The nearest object below with this name; "Content/Title" takes one such step for each name.
    Handle<SceneObject> Find(std::string_view path) const;

    /// Its first component that is a `T`; empty if there is none. Widgets are components too.
    template <class T>
    Handle<T> Get() const
    {
        return FirstOf<T>(Components(Reach::Self));
    }
    /// Like `Get`, but throws a `SceneError` that names the object.
    template <class T>
    Handle<T> Require() const
    {
        Handle<T> found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return found;
    }
    /// These three look at the object itself first.
    template <class T>
    Handle<T> GetInParents() const
    {
        return FirstOf<T>(Components(Reach::Parents));
    }
    template <class T>
    Handle<T> GetInChildren(bool includeInactive = true) const
    {
        return FirstOf<T>(Components(includeInactive ? Reach::Children : Reach::ActiveChildren));
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(bool includeInactive = true) const
    {
        std::vector<Handle<T>> found;
        for (Component* component : Components(includeInactive ? Reach::Children : Reach::ActiveChildren))
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }
    /// Attaches a new component; it has run `OnCreated` on return.
    template <class T, class... Arguments>
    Handle<T> Add(Arguments&&... arguments)
    {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        Handle<T> handle = component.get();
        Attach(std::move(component));
        return handle;
    }
    template <class T>
    Handle<T> GetOrAdd()
    {
        const Handle<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    /// The opacity of the object together with everything below it.
    float GroupAlpha() const;
    void SetGroupAlpha(float alpha);
    /// When false, the pointer passes through the object and everything below it (QML's `enabled`).
    bool ReceivesInput() const;
    void SetReceivesInput(bool receives);
    /// Makes the object stop the pointer although nothing listens to it, as a panel or a tint must. In a
    /// template: `property bool blocksInput: true`.
    void SetBlocksInput(bool blocks);
    /// When false, the controls in and below the object are to ignore the player; they still stop the
    /// pointer.
    void SetGroupInteractable(bool interactable);
    /// False if that was switched off on the object or on one of its parents.
    bool IsGroupInteractable() const;

    /// Objects with a sorting order are drawn and hit in that order across the whole screen, wherever they
    /// are in the tree; later ones win ties. A root has 0 unless it says otherwise. In a template:
    /// `property int sortingOrder: 5`.
    void SetSortingOrder(int order);
    void ClearSortingOrder();
    bool HasSortingOrder() const;
    /// Its own order, or that of the nearest parent with one.
    int SortingOrder() const;

    /// Asking for any of these makes the object stop the pointer. A press goes to the nearest object, from
    /// the one hit upwards, that asked for down, up or click; a drag and the wheel find theirs likewise.
    /// `PointerUp` follows every `PointerDown`. When a drag begins on another object the press ends early,
    /// and a drag is never also a click.
    Observable<PointerEvent> PointerDown();
    Observable<PointerEvent> PointerUp();
    Observable<PointerEvent> Clicked();
    Observable<PointerEvent> DragBegan();
    Observable<PointerEvent> Dragged();
    Observable<PointerEvent> DragEnded();
    Observable<PointerEvent> WheelTurned();

    /// A named animation is a QML animation declared directly in the item, such as
    /// `SequentialAnimation { objectName: "Intro" ... }`. Of two with one name the later counts, so a
    /// template can replace that of the kit file it is built on.
    bool HasAnimation(std::string_view name) const;
    /// Plays it from the start and stops the one played before, which then does not finish. Throws
    /// `SceneError` if there is none of that name.
    void PlayAnimation(std::string_view name);
    void StopAnimation();
    /// The name of each animation that has played to its end.
    Observable<std::string> AnimationFinished();

    /// The item's QML properties, for looks that a template binds to (`state`, `property bool urgent`).
    /// An unknown name throws `SceneError`.
    Value Property(std::string_view name) const;
    void SetProperty(std::string_view name, const Value& value);

    ~SceneObject();

private:
    friend struct Node;
    enum class Reach { Self, Parents, Children, ActiveChildren };

    SceneObject();

    template <class T>
    static Handle<T> FirstOf(const std::vector<Component*>& components)
    {
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return {};
    }

    std::vector<Component*> Components(Reach reach) const;
    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
};

} // namespace Tovrik
