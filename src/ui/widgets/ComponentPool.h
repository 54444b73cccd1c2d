#pragma once

#include "engine/SceneObject.h"
#include "engine/Template.h"

#include <functional>
#include <vector>

namespace Tovrik {

/// The views of one kind of list row. They hang from their top edge under one parent, and wait out of sight
/// while no row needs them.
class ComponentPool {
public:
    using CreationHandler = std::function<void(SceneObject& view)>;

    /// With `toggleActiveState` a waiting view is also inactive.
    ComponentPool(Template source, Handle<SceneObject> parent, CreationHandler creationHandler,
                  bool toggleActiveState);

    /// The next free view after the one handled last, or a new one.
    Handle<SceneObject> Get();
    /// Throws `std::invalid_argument` for a view from elsewhere.
    void Release(const Handle<SceneObject>& view);
    void Add(Handle<SceneObject> view, bool used);
    /// Destroys every view. The pool cannot be used again.
    void Clear();

private:
    struct Entry {
        Handle<SceneObject> View;
        bool Occupied = false;
    };

    Handle<SceneObject> TakeFree();
    Handle<SceneObject> Create();

    Template source;
    Handle<SceneObject> parent;
    CreationHandler creationHandler;
    bool toggleActiveState;
    std::vector<Entry> entries;
    std::size_t lastFreeIndex = 0;
};

} // namespace Tovrik
