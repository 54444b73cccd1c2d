#pragma once

#include "engine/SceneObject.h"

#include <string>

namespace Tovrik {

/// Destroys the children from the last down to the one at `index`, at the end of the frame. An empty handle
/// is ignored.
void DestroyChildrenFromIndex(const Handle<SceneObject>& node, std::size_t index);

/// Destroys every child at once, the last first. An empty handle is ignored.
void DestroyChildrenImmediate(const Handle<SceneObject>& node);

/// "/Canvas/Panel/Button"
std::string GetPath(const SceneObject& node);

/// "Canvas > Panel > Button"
std::string GetHierarchyPathToObject(const SceneObject& node);

/// The object's clicks; for one that is gone, a stream that completes at once.
Observable<PointerEvent> OnPointerClickAsObservable(const Handle<SceneObject>& node);

} // namespace Tovrik
