#pragma once

#include "engine/Component.h"
#include "engine/EngineLog.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Tovrik {

/// Reuses the instances of a template, each known by its root's `T` (or by the `SceneObject` itself). The
/// pool does not show or hide them: that is for its hooks.
template <class T>
class TemplateObjectPool {
public:
    using Hook = std::function<void(Handle<T>)>;

    explicit TemplateObjectPool(Template source, Hook onGet = {}, Hook onRelease = {},
                                Hook onInstantiate = {})
        : source(std::move(source)), onGet(std::move(onGet)), onRelease(std::move(onRelease)),
          onInstantiate(std::move(onInstantiate))
    {}

    explicit TemplateObjectPool(std::string_view path, Hook onGet = {}, Hook onRelease = {},
                                Hook onInstantiate = {})
        : TemplateObjectPool(Template::Load(path), std::move(onGet), std::move(onRelease),
                             std::move(onInstantiate))
    {}

    /// Where new instances are placed.
    TemplateObjectPool& SetParent(Handle<SceneObject> node)
    {
        parent = std::move(node);
        return *this;
    }

    /// The instance released last, or a new one. Those destroyed while they waited are passed over.
    Handle<T> Get()
    {
        Handle<T> instance;
        for (; !instance && !inactive.empty(); inactive.pop_back())
            instance = inactive.back();
        if (!instance) {
            instance = Instantiate();
            if (onInstantiate)
                onInstantiate(instance);
            ++countAll;
        }
        if (onGet)
            onGet(instance);
        return instance;
    }

    /// A second release is refused, since the instance would then be handed to two users.
    void Release(Handle<T> instance)
    {
        if (!instance)
            return;
        if (std::ranges::find(inactive, instance) != inactive.end()) {
            EngineLog::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (onRelease)
            onRelease(instance);
        inactive.push_back(std::move(instance));
    }

    /// Destroys the waiting instances at the end of the frame; those in use are left alone.
    void Dispose()
    {
        for (const Handle<T>& instance : std::exchange(inactive, {})) {
            if (instance)
                ObjectOf(*instance).Destroy();
        }
    }

    int CountAll() const { return countAll; }
    int CountInactive() const { return static_cast<int>(inactive.size()); }
    int CountActive() const { return countAll - CountInactive(); }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(Component& component) { return component.Object(); }

    Handle<T> Instantiate() const
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return source.Instantiate(parent);
        else
            return source.template Instantiate<T>(parent);
    }

    Template source;
    Hook onGet;
    Hook onRelease;
    Hook onInstantiate;
    Handle<SceneObject> parent;
    std::vector<Handle<T>> inactive;
    int countAll = 0;
};

} // namespace Tovrik
