#pragma once

#include "engine/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

class Container;

/// The loaded scenes. A scene is known by the path of its template ("Scenes/Loading") and owns that
/// template's instance, along with every root made while it was the active scene.
struct Scenes {
    /// Destroys every root that is not kept across scenes, then loads `path` and makes it active.
    static Handle<SceneObject> Load(std::string_view path);
    /// Loads `path` on top of the others. It becomes active only if no scene is.
    static Handle<SceneObject> LoadAdditive(std::string_view path);
    /// Destroys the scene's roots at once. If it was active, the first remaining scene takes over.
    static void Unload(std::string_view path);

    static std::vector<std::string> Loaded();
    static std::string Active();
    static void SetActive(std::string_view path);

    /// The roots of one scene, or all roots including those kept across scenes; oldest first.
    static std::vector<Handle<SceneObject>> Roots(std::string_view path);
    static std::vector<Handle<SceneObject>> Roots();

    /// These find active objects only.
    static Handle<SceneObject> FindByTag(std::string_view tag);
    static Handle<SceneObject> Find(std::string_view path);
    template <class T>
    static Handle<T> FindComponent()
    {
        for (const Handle<SceneObject>& root : Roots())
            if (Handle<T> found = root->template GetInChildren<T>(false))
                return found;
        return {};
    }

    /// The container that `Injected` members draw on. Its owner sets null before destroying it.
    static void SetContainer(Container* container);
    /// Throws `SceneError` when there is none.
    static Container& CurrentContainer();
    /// False between a game torn down and the next one set up.
    static bool HasContainer();
};

} // namespace Tovrik
