#pragma once

#include "engine/Geometry.h"
#include "engine/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tovrik {

class SceneObject;
struct TemplateData;

/// A QML file, or a `Component { }` inside one, from which scene objects are made. It is a cheap value;
/// two loads of one path compare equal.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<TemplateData> data) : data(std::move(data)) {}

    /// The template at a resource path such as "Prefabs/Modals/TintModal", or an empty one if there is no
    /// such file. A file that does not compile throws `SceneError`.
    static Template Load(std::string_view path);
    /// Like `Load`, but a missing file throws too.
    static Template Require(std::string_view path);
    /// A template from QML text, for tests. `import Tovrik` is implied.
    static Template FromText(std::string_view qml, std::string_view name = "Inline");

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Template&) const = default;

    /// The last segment of the path. Instances are named so.
    std::string Name() const;
    std::string Path() const;
    /// How large an instance is before it is placed or filled. Asking runs no hook.
    Vector2 Size() const;

    /// Makes an instance as the last child of `parent`, or as a root of the active scene. Its components
    /// have run `OnCreated` on return; `Start` follows once the caller has had its turn to fill them.
    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = {}) const;

    /// The same, giving the instance's `T`. Throws `SceneError` if its root has none.
    template <class T, class Object = SceneObject>
    Handle<T> Instantiate(std::type_identity_t<Handle<Object>> parent = {}) const
    {
        return Handle<Object>(Instantiate(parent))->template Require<T>();
    }

    /// The root's `T` with its settings read but no hook run, to learn what an instance would be like.
    /// Null if the root has none.
    template <class T, class Object = SceneObject>
    const T* Peek() const
    {
        return static_cast<Object&>(Dormant()).template Get<T>().Get();
    }

private:
    SceneObject& Dormant() const;

    std::shared_ptr<TemplateData> data;
};

} // namespace Tovrik
