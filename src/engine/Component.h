#pragma once

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"
#include "runtime/Observable.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

class ComponentField;
struct ComponentState;

/// Behaviour attached to a scene object, by `Behaviour { type: "Name" }` in a template or by
/// `SceneObject::Add`. Its `Ref` and `Setting` members are filled before `OnCreated`; the constructor
/// must not touch them or the object. An exception in a hook is logged and goes no further.
class Component : public Tracked {
public:
    Component();
    virtual ~Component();

    SceneObject& Object() const;
    /// Ends when the component is destroyed, right after `OnDestroy`.
    Tovrik::Lifetime& Lifetime();
    /// Ends each time the component is disabled, right after `OnDisable`.
    Tovrik::Lifetime& EnabledLifetime();

    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Shows or hides the whole object.
    void SetActive(bool active) { Object().SetActive(active); }
    /// Takes this component off its object at once; the object stays.
    void Remove();

    /// Another component of the same object.
    template <class T>
    Handle<T> Get() const
    {
        return Object().template Get<T>();
    }
    template <class T>
    Handle<T> Require() const
    {
        return Object().template Require<T>();
    }

protected:
    /// When the instance is made, active or not. Children come before their parents.
    virtual void OnCreated() {}
    /// Each time it becomes active and enabled, and each time it stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first `Update`: its creator has filled it and the layout has settled.
    virtual void Start() {}
    /// Every frame while active and enabled. An override must not call the empty one here, which tells
    /// the engine to stop asking.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDestroy() {}

private:
    friend class ComponentField;
    friend struct ComponentState;

    std::unique_ptr<ComponentState> state;
};

/// A member of a component that is filled from its template. Names are compared with their first letter
/// in lower case, as QML wants it.
class ComponentField {
public:
    ComponentField(const ComponentField&) = delete;
    ComponentField& operator=(const ComponentField&) = delete;

protected:
    ComponentField(Component* owner, const char* name);
    virtual ~ComponentField() = default;

    /// The property of this name on the `Behaviour`, else one that QML declares on its item.
    Value ReadSetting() const;
    Handle<SceneObject> FindObject(bool required) const;
    static int IndexOfName(const std::string& name, const std::vector<const char*>& names);

private:
    friend struct ComponentState;
    virtual void Fill() = 0;

    Component* owner;
    const char* name;
};

/// A handle to an object of the template (`Ref<SceneObject>`), or to a widget or component on it.
///
/// The name is looked for as a setting (`property Item icon: img_Gold`), then as an id of the file that
/// holds the `Behaviour`, then as an id of the kit files that file is built on, or of one built on it.
/// "card/txt_Title" goes on by `SceneObject::Find`. Without a name it is the component's own object.
/// If there is no such thing the template fails to instantiate, with an error that names it and the id.
template <class T>
class Ref : public Handle<T>, private ComponentField {
public:
    explicit Ref(Component* owner, const char* name = "") : Ref(owner, name, true) {}

    Ref& operator=(const Handle<T>& target)
    {
        Handle<T>::operator=(target);
        return *this;
    }

protected:
    Ref(Component* owner, const char* name, bool required) : ComponentField(owner, name), required(required)
    {}

private:
    void Fill() override
    {
        const Handle<SceneObject> object = FindObject(required);
        if constexpr (std::is_same_v<T, SceneObject>)
            *this = object;
        else if (object)
            *this = required ? object->template Require<T>() : object->template Get<T>();
    }

    bool required;
};

/// A `Ref` that stays empty when the template has no such thing.
template <class T>
class OptionalRef : public Ref<T> {
public:
    explicit OptionalRef(Component* owner, const char* name = "") : Ref<T>(owner, name, false) {}
    using Ref<T>::operator=;
};

/// A value that each template may choose, of any type that `Value::As` reads:
///
///     Setting<float> delay{this, "delay", 0.25f};       // Behaviour { property real delay: 1 }
///     Setting<Template> row{this, "row"};               // property Component row: Row { }, or a path
///     Setting<Side> side{this, "side", Side::Left, {"Left", "Right"}};  // property string side: "Right"
template <class T>
class Setting : private ComponentField {
public:
    Setting(Component* owner, const char* name, T fallback = {})
        : ComponentField(owner, name), value(std::move(fallback))
    {}

    /// For an enumeration: the names of its values, counting from 0.
    Setting(Component* owner, const char* name, T fallback,
            std::initializer_list<const char*> names) requires std::is_enum_v<T>
        : ComponentField(owner, name), value(fallback), names(names)
    {}

    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    T& operator*() { return value; }
    const T* operator->() const { return &value; }
    T* operator->() { return &value; }
    auto begin() const requires requires(T list) { list.begin(); }
    {
        return value.begin();
    }
    auto end() const requires requires(T list) { list.end(); }
    {
        return value.end();
    }

    Setting& operator=(T replacement)
    {
        value = std::move(replacement);
        return *this;
    }

private:
    void Fill() override
    {
        const Value given = ReadSetting();
        if constexpr (std::is_enum_v<T>) {
            if (given.Type() == Value::Kind::Text) {
                value = static_cast<T>(IndexOfName(given.As<std::string>(), names));
                return;
            }
        }
        if (!given.IsNone())
            value = given.As<T>();
    }

    T value;
    std::vector<const char*> names;
};

/// Several objects, widgets or components: `property list<Item> closeBtns: [btn_Close, btn_Back]`.
template <class T>
class Refs : public Setting<std::vector<Handle<T>>> {
public:
    Refs(Component* owner, const char* name) : Setting<std::vector<Handle<T>>>(owner, name) {}

    std::size_t size() const { return (**this).size(); }
    const Handle<T>& operator[](std::size_t index) const { return (**this).at(index); }
};

namespace Detail {
void RegisterComponent(std::string name, std::unique_ptr<Component> (*create)());
}

/// Lets templates attach each of these classes by its own name. Doing so twice is harmless.
template <class... T>
void RegisterComponents()
{
    (Detail::RegisterComponent(Detail::ClassName(typeid(T)),
                               []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
     ...);
}

} // namespace Tovrik
