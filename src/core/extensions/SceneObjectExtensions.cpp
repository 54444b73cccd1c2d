/*
 * Clears, describes and observes scene objects; the functions that take a handle accept an empty
 * one.
 */
#include "core/extensions/SceneObjectExtensions.h"

namespace Tovrik {

void DestroyChildrenFromIndex(const Handle<SceneObject>& node, std::size_t index)
{
    if (!node)
        return;
    // The loop shrinks its own list, so its end does not depend on when Destroy takes effect. With
    // five children and index 2 it destroys 4, 3 and 2.
    for (auto children = node->Children(); children.size() > index; children.pop_back())
        children.back()->Destroy();
}

void DestroyChildrenImmediate(const Handle<SceneObject>& node)
{
    if (!node)
        return;
    for (auto children = node->Children(); !children.empty(); children.pop_back()) {
        // A sibling's hook may have destroyed it.
        if (children.back())
            children.back()->DestroyNow();
    }
}

std::string GetPath(const SceneObject& node)
{
    return '/' + node.Path();
}

std::string GetHierarchyPathToObject(const SceneObject& node)
{
    const Handle<SceneObject> parent = node.Parent();
    // The recursion puts the root first and ends at the object without a parent.
    return parent ? GetHierarchyPathToObject(*parent) + " > " + node.Name() : node.Name();
}

Observable<PointerEvent> OnPointerClickAsObservable(const Handle<SceneObject>& node)
{
    return node ? node->Clicked() : Observable<PointerEvent>::Empty();
}

} // namespace Tovrik
